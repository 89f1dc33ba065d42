#pragma once

#include <QPixmap>
#include <QString>

// The pictures and the icon built into the program, all of them PNG.
class Artwork
{
public:
    // A null pixmap if the program holds no such picture.
    static QPixmap picture(const QString& resourcePath);
};
