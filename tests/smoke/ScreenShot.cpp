// The eyes of the real-X tests: grabs the whole screen of $DISPLAY into a
// PNG, and answers the few questions the tests ask of such a picture. Xlib
// grabs (a Qt platform start-up per grab would cost the polling tests more
// than the grab itself) and Qt's image classes write and read the PNG, so no
// image package is needed besides what builds the program.
//
//   screen-shot settle OUT.png X Y W H SECONDS
//       grabs the screen every few milliseconds until the region looks the
//       same in two grabs running, then writes the last; fails if that does
//       not happen within SECONDS. Grabs close together let a blinking
//       caret, or a window still painting, come to rest between them.
//   screen-shot crop IN.png OUT.png X Y W H
//   screen-shot extent IN.png X Y W H RRGGBB
//       prints "x y w h", the smallest rectangle (relative to X, Y) holding
//       every pixel of the region that is not of the colour RRGGBB, or
//       "0 0 0 0" when there is none
//   screen-shot cutout IN.png OUT.png X Y W H [X Y W H ...]
//       the rectangles' bounding box, transparent outside the rectangles:
//       windows without the desktop behind them

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QStringList>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

constexpr int kFailure = 1;
constexpr int kUsage = 2;
constexpr int kRectangleFields = 4;
constexpr std::chrono::milliseconds kGrabInterval{20};

int usage()
{
    std::fputs("usage: screen-shot settle OUT.png X Y W H SECONDS\n"
               "       screen-shot crop IN.png OUT.png X Y W H\n"
               "       screen-shot extent IN.png X Y W H RRGGBB\n"
               "       screen-shot cutout IN.png OUT.png X Y W H [X Y W H ...]\n",
               stderr);
    return kUsage;
}

std::optional<QRect> rectangle(const QStringList& fields)
{
    if (fields.size() != kRectangleFields) {
        return std::nullopt;
    }
    int values[kRectangleFields] = {};
    for (int i = 0; i < kRectangleFields; ++i) {
        bool ok = false;
        values[i] = fields[i].toInt(&ok);
        if (!ok) {
            return std::nullopt;
        }
    }
    return QRect(values[0], values[1], values[2], values[3]);
}

std::optional<QImage> load(const QString& path)
{
    QImage image(path);
    if (image.isNull()) {
        std::fprintf(stderr, "screen-shot: cannot read %s\n", qPrintable(path));
        return std::nullopt;
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

int save(const QImage& image, const QString& path)
{
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "screen-shot: cannot write %s\n", qPrintable(path));
        return kFailure;
    }
    return 0;
}

struct DisplayCloser
{
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayConnection = std::unique_ptr<Display, DisplayCloser>;

std::optional<QImage> grab(Display* display)
{
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, root, &attributes);
    XImage* grabbed = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                                static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (grabbed == nullptr) {
        return std::nullopt;
    }
    std::optional<QImage> image;
    // The test servers run at depth 24: one 32-bit word a pixel, as Qt's RGB32.
    if (grabbed->bits_per_pixel == 32 && grabbed->depth == 24 && grabbed->byte_order == LSBFirst) {
        image = QImage(reinterpret_cast<const uchar*>(grabbed->data), grabbed->width,
                       grabbed->height, grabbed->bytes_per_line, QImage::Format_RGB32)
                    .copy();
    } else {
        std::fputs("screen-shot: the screen is not a 24-bit one\n", stderr);
    }
    XDestroyImage(grabbed);
    return image;
}

int settle(const QString& out, const QRect& region, int seconds)
{
    const DisplayConnection display(XOpenDisplay(nullptr));
    if (display == nullptr) {
        std::fputs("screen-shot: cannot open the display\n", stderr);
        return kFailure;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    QImage previous;
    while (std::chrono::steady_clock::now() < deadline) {
        const std::optional<QImage> current = grab(display.get());
        if (!current) {
            return kFailure;
        }
        if (!previous.isNull() && current->copy(region) == previous.copy(region)) {
            return save(*current, out);
        }
        previous = *current;
        std::this_thread::sleep_for(kGrabInterval);
    }
    std::fputs("screen-shot: the region did not settle\n", stderr);
    return kFailure;
}

int crop(const QString& in, const QString& out, const QRect& region)
{
    const std::optional<QImage> image = load(in);
    return image ? save(image->copy(region), out) : kFailure;
}

int extent(const QString& in, const QRect& region, const QColor& background)
{
    const std::optional<QImage> image = load(in);
    if (!image) {
        return kFailure;
    }
    const QRect inside = region & image->rect();
    const QRgb ground = background.rgb();
    QRect found;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (image->pixel(x, y) != ground) {
                found |= QRect(x, y, 1, 1);
            }
        }
    }
    const QRect relative = found.translated(-region.topLeft());
    std::printf("%d %d %d %d\n", found.isNull() ? 0 : relative.x(),
                found.isNull() ? 0 : relative.y(), relative.width(), relative.height());
    return 0;
}

int cutout(const QString& in, const QString& out, const std::vector<QRect>& windows)
{
    const std::optional<QImage> image = load(in);
    if (!image) {
        return kFailure;
    }
    QRect bounds;
    for (const QRect& window : windows) {
        bounds |= window;
    }
    QImage result(bounds.size(), QImage::Format_ARGB32);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    for (const QRect& window : windows) {
        painter.drawImage(window.topLeft() - bounds.topLeft(), *image, window);
    }
    painter.end();
    return save(result, out);
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i) {
        args << QString::fromLocal8Bit(argv[i]);
    }
    const QString command = args.value(0);

    if (command == QLatin1String("settle") && args.size() == 7) {
        const std::optional<QRect> region = rectangle(args.mid(2, kRectangleFields));
        bool ok = false;
        const int seconds = args[6].toInt(&ok);
        return region && ok ? settle(args[1], *region, seconds) : usage();
    }
    if (command == QLatin1String("crop") && args.size() == 7) {
        const std::optional<QRect> region = rectangle(args.mid(3));
        return region ? crop(args[1], args[2], *region) : usage();
    }
    if (command == QLatin1String("extent") && args.size() == 7) {
        const std::optional<QRect> region = rectangle(args.mid(2, kRectangleFields));
        const QColor background = QColor::fromString(QLatin1Char('#') + args[6]);
        return region && background.isValid() ? extent(args[1], *region, background) : usage();
    }
    if (command == QLatin1String("cutout") && args.size() >= 7 &&
        (args.size() - 3) % kRectangleFields == 0) {
        std::vector<QRect> windows;
        for (qsizetype i = 3; i < args.size(); i += kRectangleFields) {
            const std::optional<QRect> window = rectangle(args.mid(i, kRectangleFields));
            if (!window) {
                return usage();
            }
            windows.push_back(*window);
        }
        return cutout(args[1], args[2], windows);
    }
    return usage();
}
