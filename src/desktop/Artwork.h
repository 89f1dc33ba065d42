#pragma once

#include <QPixmap>
#include <QString>

namespace desktop {

// The pictures (binary PPM) and the icon (PNG) built into the program.
class Artwork
{
public:
    // A null pixmap if the program holds no such picture.
    static QPixmap picture(const QString& resourcePath);
};

} // namespace desktop
