#pragma once

#include <QString>

#include <string_view>

namespace desktop {

// The modal box that shows a failure: the program's title, a stop icon, the
// message and a single OK. It returns once the box has been answered.
class ErrorBox
{
public:
    static void show(const QString& title, std::string_view message);
};

} // namespace desktop
