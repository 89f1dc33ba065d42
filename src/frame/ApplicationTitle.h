#pragma once

#include <QString>

// The program's title as the desktop derives it from the executable: the
// file name up to its first dot, first character as it is, the rest in
// lower case.
class ApplicationTitle
{
public:
    static QString fromExecutablePath(const QString& path);
};
