// Draws the pictures and icons of Calcolo mentale into the folder named on the command line.
#include "Pictures.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <array>
#include <cstdio>

namespace {

constexpr std::array hicolorSizes{16, 32, 48, 64, 128, 256};
// The window icon loaded at run time: small enough to keep to a 16-colour palette.
constexpr int paletteIconSize = 32;

// PNG "quality" as QImage::save takes it: 100 stores the pixels without
// deflate compression, -1 is zlib's default.
constexpr int storedUncompressed = 100;
constexpr int defaultCompression = -1;

bool save(const QImage& image, const QDir& folder, const QString& name,
          int quality = defaultCompression)
{
    const QString path = folder.filePath(name);
    if (!image.save(path, "PNG", quality)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s  %d x %d\n", qPrintable(path), image.width(), image.height());
    return true;
}

// The girl must melt into the yellow window: her outermost pixels, and the columns cut off
// to the right of what the main window shows, are nothing but ground.
bool girlGroundIsClean(const QImage& picture)
{
    const QRgb ground = draw::girlGround.rgb();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool onEdge =
                x == 0 || y == 0 || x == picture.width() - 1 || y == picture.height() - 1;
            const bool rightOfCrop = x >= draw::girlShownInMainWindow.width();
            if ((onEdge || rightOfCrop) && picture.pixel(x, y) != ground) {
                std::fprintf(stderr, "girl: pixel %d,%d is not the yellow ground\n", x, y);
                return false;
            }
        }
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath("icons")) {
        std::fprintf(stderr, "cannot create %s/icons\n", argv[1]);
        return 1;
    }

    // The program decodes both pictures at every start-up: stored without
    // compression they decode several times faster, for a larger file.
    bool written = save(draw::landscape(), folder, "landscape.png", storedUncompressed);
    const QImage girl = draw::girl();
    written =
        girlGroundIsClean(girl) && save(girl, folder, "girl.png", storedUncompressed) && written;
    for (const int size : hicolorSizes) {
        const QImage picture =
            size == paletteIconSize ? draw::icon16Colours(size) : draw::icon(size);
        written =
            save(picture, folder, QString("icons/calcolo-mentale-%1.png").arg(size)) && written;
    }
    return written ? 0 : 1;
}
