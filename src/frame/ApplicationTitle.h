#pragma once

#include <string>
#include <string_view>

class FrontEnd;

// The program's title as the desktop derives it from the executable: the
// file name up to its first dot, first character as it is, the rest in
// lower case. Texts are UTF-8.
class ApplicationTitle
{
public:
    static std::string fromExecutablePath(std::string_view path, const FrontEnd& frontEnd);
};
