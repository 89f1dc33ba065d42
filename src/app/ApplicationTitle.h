#pragma once

#include <QByteArray>
#include <QString>

// The program's title as the desktop derives it from the executable: the
// file name up to its first dot, first character as it is, the rest in
// lower case. The path comes as the system's bytes: those the file-name
// encoding cannot decode show as U+FFFD, and the rest is lower-cased as usual.
class ApplicationTitle
{
public:
    static QString fromExecutablePath(const QByteArray& nativePath);
};
