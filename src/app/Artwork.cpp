#include "app/Artwork.h"

#include <QImageReader>
#include <QPixmapCache>

namespace {

constexpr const char* kFormat = "PNG";

} // namespace

QPixmap Artwork::picture(const QString& resourcePath)
{
    QPixmap picture;
    if (QPixmapCache::find(resourcePath, &picture)) {
        return picture;
    }
    // Told the format and forbidden to guess, the reader goes straight to
    // Qt's own PNG decoder. Left to guess, it loads every image format plugin
    // installed, with the libraries behind them, to ask each one whether it
    // knows the data: time and memory at start-up for formats never used.
    QImageReader reader(resourcePath, kFormat);
    reader.setAutoDetectImageFormat(false);
    picture = QPixmap::fromImage(reader.read());
    QPixmapCache::insert(resourcePath, picture);
    return picture;
}
