#include "desktop/Artwork.h"

#include <QImageReader>
#include <QPixmapCache>

namespace desktop {

namespace {

// The pictures are binary PPM, the icon PNG: the format is the resource's suffix.
QByteArray formatOf(const QString& resourcePath)
{
    return resourcePath.mid(resourcePath.lastIndexOf(QLatin1Char('.')) + 1).toLatin1();
}

} // namespace

QPixmap Artwork::picture(const QString& resourcePath)
{
    QPixmap picture;
    if (QPixmapCache::find(resourcePath, &picture)) {
        return picture;
    }
    // Told the format and forbidden to guess, the reader goes straight to
    // Qt's own decoder. Left to guess, it loads every image format plugin
    // installed, with the libraries behind them, to ask each one whether it
    // knows the data: time and memory at start-up for formats never used.
    QImageReader reader(resourcePath, formatOf(resourcePath));
    reader.setAutoDetectImageFormat(false);
    picture = QPixmap::fromImage(reader.read());
    QPixmapCache::insert(resourcePath, picture);
    return picture;
}

} // namespace desktop
