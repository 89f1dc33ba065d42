#pragma once

#include <QString>

#include <string>
#include <string_view>

// The modal box that shows a failure: the program's title, a stop icon, the
// message and a single OK.
class ErrorBox
{
public:
    // A message gets a full stop unless it already ends in a blank or in
    // punctuation up to ".": the byte value decides, so every accented or
    // multi-byte character counts as a letter.
    static std::string withFullStop(std::string_view message);

    static void show(const QString& title, std::string_view message);
};
