/*
 * Keeps each word after the program's name as a view of argv's text, and answers exact matches.
 */
#include "desktop/CommandLine.h"

#include <algorithm>

namespace desktop {

CommandLine::CommandLine(int argc, char* argv[])
{
    for (int index = 1; index < argc; ++index) {
        m_words.emplace_back(argv[index]);
    }
}

bool CommandLine::has(std::string_view option) const
{
    return std::find(m_words.begin(), m_words.end(), option) != m_words.end();
}

} // namespace desktop
