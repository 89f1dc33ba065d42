/*
 * Appends a full stop to a message whose last byte sorts after "."; an empty message stays empty.
 */
#include "frame/FailureBox.h"

namespace {

constexpr unsigned char kFullStop = '.';

} // namespace

std::string FailureBox::withFullStop(std::string_view message)
{
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > kFullStop) {
        text.push_back('.');
    }
    return text;
}
