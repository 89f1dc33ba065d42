#pragma once

#include <string>
#include <string_view>

// The one way a failure reaches the child: a modal box with the program's
// title and the message, drawn by the front end.
class ErrorBox
{
public:
    // A message gets a full stop unless it already ends in a blank or in
    // punctuation up to ".": the byte value decides, so every accented or
    // multi-byte character counts as a letter.
    static std::string withFullStop(std::string_view message);
};
