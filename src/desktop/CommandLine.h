#pragma once

#include <string_view>
#include <vector>

namespace desktop {

// The words the program was started with after its name. Qt is never given them, so no option
// of Qt's can change how the windows look or behave; the program reads its own few switches
// here and passes over any other word.
class CommandLine
{
public:
    CommandLine(int argc, char* argv[]);

    // The switch (such as "--tastierino") was given, exactly as written.
    bool has(std::string_view option) const;

private:
    std::vector<std::string_view> m_words;
};

} // namespace desktop
