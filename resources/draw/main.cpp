// Draws the pictures and icons of Calcolo mentale into the folder named on the command line.
#include "Pictures.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <array>
#include <cstdio>

namespace {

constexpr std::array hicolorSizes{16, 32, 48, 64, 128, 256};
// What a browser asks of an installable site: the home-screen icon and the splash screen. In the
// 16-colour palette, as the crayon grain in full colour would make them outweigh the whole drill.
constexpr std::array webIconSizes{192, 512};
// The window icon loaded at run time: small enough to keep to a 16-colour palette.
constexpr int paletteIconSize = 32;

// The icons are PNG, as desktops want them. The two pictures are decoded at
// every start-up of the program: binary PPM, plain rows of red, green and
// blue, reads in a fraction of the time any compressed format takes.
constexpr const char* iconFormat = "PNG";
constexpr const char* pictureFormat = "PPM";

bool save(const QImage& image, const QDir& folder, const QString& name, const char* format)
{
    const QString path = folder.filePath(name);
    if (!image.save(path, format)) {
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
    for (const char* subfolder : {"icons", "app-icons"}) {
        if (!folder.mkpath(subfolder)) {
            std::fprintf(stderr, "cannot create %s/%s\n", argv[1], subfolder);
            return 1;
        }
    }

    bool written = save(draw::landscape(), folder, "landscape.ppm", pictureFormat);
    const QImage girl = draw::girl();
    written = girlGroundIsClean(girl) && save(girl, folder, "girl.ppm", pictureFormat) && written;
    for (const int size : hicolorSizes) {
        const QImage picture =
            size == paletteIconSize ? draw::icon16Colours(size) : draw::icon(size);
        written =
            save(picture, folder, QString("icons/calcolo-mentale-%1.png").arg(size), iconFormat) &&
            written;
    }
    for (const int size : webIconSizes) {
        written = save(draw::icon16Colours(size), folder,
                       QString("app-icons/icon-%1.png").arg(size), iconFormat) &&
                  written;
    }
    return written ? 0 : 1;
}
