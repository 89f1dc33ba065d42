// Both windows on a dense screen, at the scale asked for by QT_SCALE_FACTOR
// (the suite runs this at 1 and at 2): each window as many times its
// designed size in device pixels, every element at its designed place in
// window pixels, every edge and background the scale-1 drawing scaled up,
// text drawn at the screen's own resolution and pictures scaled smoothly.

#include "Child.h"
#include "DesignedLayout.h"
#include "Inspect.h"
#include "Program.h"

#include "desktop/LabelWidget.h"
#include "desktop/PictureBoxWidget.h"
#include "desktop/SpeedButtonWidget.h"

#include <QDir>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <array>
#include <memory>

namespace {

// The scale the screen has when QT_SCALE_FACTOR asks for none.
constexpr int kNoScale = 1;

// Each 3-D edge is two window pixels; a push button has one more ring
// outside its edge for the frame of the focused button.
constexpr int kEdge = 2;
constexpr int kPushButtonRings = 3;

// An ink coverage step this large between two device pixels of one window
// pixel cannot come from scaling up a scale-1 drawing: the nearest pixel
// repeats it (no step at all), and smoothing halves any step.
constexpr double kSharpStep = 0.75;
constexpr double kInk = 0.5;

// Smoothing mixes neighbouring picture pixels; a channel may round by this.
constexpr int kRounding = 2;

// A point in an element, counted from its right or bottom edge when negative.
QPoint inElement(const QWidget& element, QPoint at)
{
    return QPoint(at.x() < 0 ? element.width() + at.x() : at.x(),
                  at.y() < 0 ? element.height() + at.y() : at.y());
}

// How far a device pixel is from the background towards the ink, 0 to 1.
double coverage(QRgb pixel, const QColor& background, const QColor& ink)
{
    const std::array<double, 3> span{double(ink.red() - background.red()),
                                     double(ink.green() - background.green()),
                                     double(ink.blue() - background.blue())};
    const std::array<double, 3> offset{double(qRed(pixel) - background.red()),
                                       double(qGreen(pixel) - background.green()),
                                       double(qBlue(pixel) - background.blue())};
    double along = 0;
    double length = 0;
    for (std::size_t i = 0; i < span.size(); ++i) {
        along += offset[i] * span[i];
        length += span[i] * span[i];
    }
    return std::clamp(along / length, 0.0, 1.0);
}

QRect inkBox(const QImage& image, const QRect& area, const QColor& background, const QColor& ink)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (coverage(image.pixel(x, y), background, ink) > kInk) {
                box |= QRect(x - area.left(), y - area.top(), 1, 1);
            }
        }
    }
    return box;
}

// The window as it looks at scale 1, drawn now by the same code.
QImage atScaleOne(QWidget& window)
{
    QImage image(window.size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    window.render(&image);
    return image;
}

// Where each visible element draws text or a picture, in window pixels:
// what may rightly differ from the scale-1 drawing scaled up.
QImage contentMask(const DesignedWidget& form)
{
    QImage mask(form.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter painter(&mask);
    for (const DesignedElement& row : kDesignedElements) {
        if (form.objectName() != QLatin1String(row.window)) {
            continue;
        }
        const auto* element = form.element<QWidget>(row.name);
        if (element->isHidden()) {
            continue;
        }
        const QRect place(element->mapTo(&form, QPoint()), element->size());
        QRect content;
        switch (row.kind) {
        case ElementKind::Label:
            content = place;
            break;
        case ElementKind::PictureBox:
            content =
                QRect(place.topLeft(),
                      static_cast<const desktop::PictureBoxWidget*>(element)->picture().size()) &
                place;
            break;
        case ElementKind::EntryField:
        case ElementKind::SpeedButton:
            content = place.adjusted(kEdge, kEdge, -kEdge, -kEdge);
            break;
        case ElementKind::PushButton:
            content = place.adjusted(kPushButtonRings, kPushButtonRings, -kPushButtonRings,
                                     -kPushButtonRings);
            break;
        }
        painter.fillRect(content, Qt::white);
    }
    return mask;
}

} // namespace

class DenseScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowsAreTheirDesignedSizeTimesTheScale();
    void elementsKeepTheirDesignedPlaces();
    void everyEdgeAndBackgroundIsTheScaleOneDrawingScaledUp();
    void sampledColours_data();
    void sampledColours();
    void textIsDrawnAtTheScreensResolution_data();
    void textIsDrawnAtTheScreensResolution();
    void picturesAreScaledSmoothly_data();
    void picturesAreScaledSmoothly();
    void windowsKeptForTheBrowserEdition();

private:
    DesignedWidget& window(const QString& name);
    QList<DesignedWidget*> windows();

    int m_scale = kNoScale;
    std::unique_ptr<Program> m_program;
};

void DenseScreenTest::initTestCase()
{
    bool asked = false;
    const int scale = qEnvironmentVariableIntValue("QT_SCALE_FACTOR", &asked);
    m_scale = asked ? scale : kNoScale;
    QVERIFY2(m_scale >= kNoScale, "a whole scale factor");
}

// 7 : 2 = 3 leaves every kind of element showing in both windows: operands
// confirmed silver, the answer field, "VAI", the verdict with its remainder.
void DenseScreenTest::init()
{
    m_program = std::make_unique<Program>();
    FormcenWidget& formcen = m_program->Formcen;
    Child::click(formcen.SpeedButton4);
    Child::type(&formcen, QStringLiteral("7"));
    Child::click(formcen.SpeedButton5);
    Child::type(&formcen, QStringLiteral("2"));
    Child::click(formcen.SpeedButton6);
    Child::type(&formcen, QStringLiteral("3"));
    Child::click(formcen.SpeedButton7);
    QTRY_VERIFY(m_program->Formcan.isActiveWindow());
    QVERIFY(m_program->Formcan.Label4->isVisible());
}

void DenseScreenTest::cleanup()
{
    m_program.reset();
}

DesignedWidget& DenseScreenTest::window(const QString& name)
{
    if (name == m_program->Formcan.objectName()) {
        return m_program->Formcan;
    }
    return m_program->Formcen;
}

QList<DesignedWidget*> DenseScreenTest::windows()
{
    return {&m_program->Formcen, &m_program->Formcan};
}

void DenseScreenTest::windowsAreTheirDesignedSizeTimesTheScale()
{
    for (const DesignedWindow& designed : kDesignedWindows) {
        DesignedWidget& form = window(QString::fromLatin1(designed.name));
        const QSize outer(designed.outerWidth, designed.outerHeight);
        QCOMPARE(form.devicePixelRatio(), m_scale);
        QCOMPARE(Inspect::outerDevicePixels(form).size(), outer * m_scale);
        QCOMPARE(form.frameGeometry().size(), outer);
        QCOMPARE(Inspect::screenImage(form).size(), form.size() * m_scale);
    }
}

// In window pixels, as designed: labels size themselves to their text and
// entry fields take their height from the font, both in window pixels too.
void DenseScreenTest::elementsKeepTheirDesignedPlaces()
{
    for (const DesignedElement& row : kDesignedElements) {
        const auto* element = window(QString::fromLatin1(row.window)).element<QWidget>(row.name);
        const QByteArray name = QByteArray(row.window) + '.' + row.name;
        QVERIFY2(element->pos() == QPoint(row.left, row.top), name);
        if (row.kind == ElementKind::EntryField) {
            QVERIFY2(element->width() == row.width, name);
        } else if (row.kind != ElementKind::Label) {
            QVERIFY2(element->size() == QSize(row.width, row.height), name);
        }
    }
}

void DenseScreenTest::everyEdgeAndBackgroundIsTheScaleOneDrawingScaledUp()
{
    for (DesignedWidget* form : windows()) {
        const QImage screen = Inspect::screenImage(*form);
        const QImage reference = atScaleOne(*form);
        const QImage content = contentMask(*form);
        QCOMPARE(screen.size(), reference.size() * m_scale);

        int mismatched = 0;
        QPoint first;
        for (int y = 0; y < reference.height(); ++y) {
            for (int x = 0; x < reference.width(); ++x) {
                if (qGray(content.pixel(x, y)) != 0) {
                    continue;
                }
                bool same = true;
                for (int dy = 0; dy < m_scale; ++dy) {
                    for (int dx = 0; dx < m_scale; ++dx) {
                        same = same && screen.pixel(x * m_scale + dx, y * m_scale + dy) ==
                                           reference.pixel(x, y);
                    }
                }
                if (!same && mismatched++ == 0) {
                    first = QPoint(x, y);
                }
            }
        }
        const QWidget* under = form->childAt(first);
        QVERIFY2(mismatched == 0,
                 qPrintable(QStringLiteral("%1: %2 window pixels differ, the first at %3,%4 (%5)")
                                .arg(form->objectName())
                                .arg(mismatched)
                                .arg(first.x())
                                .arg(first.y())
                                .arg(under != nullptr ? under->objectName() : QString())));
    }
}

void DenseScreenTest::sampledColours_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("element"); // empty: a point of the window itself
    QTest::addColumn<QPoint>("at");       // negative: from the right or bottom edge
    QTest::addColumn<QColor>("colour");

    const QColor purple(128, 0, 128);
    const QColor yellow(255, 255, 0);
    const QColor silver(192, 192, 192);
    const QColor face(212, 208, 200);
    const QColor white(255, 255, 255);
    const QColor grey(128, 128, 128);
    const QColor shadow(64, 64, 64);

    // clang-format off
    QTest::addRow("exercise background") << "Formcen" << "" << QPoint(4, 176) << purple;
    QTest::addRow("label background") << "Formcen" << "Label1" << QPoint(-1, 0) << purple;
    QTest::addRow("field edge outer top-left") << "Formcen" << "Edit1" << QPoint(0, 0) << grey;
    QTest::addRow("field edge inner top-left") << "Formcen" << "Edit1" << QPoint(1, 1) << shadow;
    QTest::addRow("field edge inner bottom-right") << "Formcen" << "Edit1" << QPoint(-2, -2) << face;
    QTest::addRow("field edge outer bottom-right") << "Formcen" << "Edit1" << QPoint(-1, -1) << white;
    QTest::addRow("confirmed field") << "Formcen" << "Edit2" << QPoint(-3, -3) << silver;
    QTest::addRow("answer field") << "Formcen" << "Edit3" << QPoint(-3, -3) << purple;
    QTest::addRow("speed button outer top-left") << "Formcen" << "SpeedButton1" << QPoint(0, 0) << white;
    QTest::addRow("speed button inner top-left") << "Formcen" << "SpeedButton1" << QPoint(1, 1) << face;
    QTest::addRow("speed button inner bottom-right") << "Formcen" << "SpeedButton1" << QPoint(-2, -2) << grey;
    QTest::addRow("speed button outer bottom-right") << "Formcen" << "SpeedButton1" << QPoint(-1, -1) << shadow;
    QTest::addRow("speed button face") << "Formcen" << "SpeedButton7" << QPoint(2, 2) << face;
    // A push button's face fills its rectangle; the focused one's frame takes its outermost ring.
    QTest::addRow("push button outer top-left") << "Formcen" << "Button2" << QPoint(0, 0) << white;
    QTest::addRow("push button outer bottom-right") << "Formcen" << "Button2" << QPoint(-1, -1) << shadow;
    QTest::addRow("push button inner bottom-right") << "Formcen" << "Button2" << QPoint(-2, -2) << grey;
    QTest::addRow("left of a push button") << "Formcen" << "" << QPoint(367, 324) << purple;
    QTest::addRow("focused push button frame") << "Formcan" << "Button1" << QPoint(0, 0) << shadow;
    QTest::addRow("focused push button frame bottom-right") << "Formcan" << "Button1" << QPoint(-1, -1) << shadow;
    QTest::addRow("focused push button edge") << "Formcan" << "Button1" << QPoint(1, 1) << white;
    QTest::addRow("result background") << "Formcan" << "" << QPoint(8, 8) << yellow;
    QTest::addRow("picture box right of the picture") << "Formcan" << "Image1" << QPoint(-2, 60) << yellow;
    QTest::addRow("picture box below the picture") << "Formcan" << "Image1" << QPoint(40, -2) << yellow;
    // clang-format on
}

// Each sampled window pixel is a square of scale x scale device pixels of its colour.
void DenseScreenTest::sampledColours()
{
    QFETCH(QString, window);
    QFETCH(QString, element);
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);

    DesignedWidget& form = this->window(window);
    QPoint point = at;
    if (!element.isEmpty()) {
        const auto* sampled = form.element<QWidget>(element.toStdString());
        point = sampled->mapTo(&form, inElement(*sampled, at));
    }
    const QImage screen = Inspect::screenImage(form);
    for (int dy = 0; dy < m_scale; ++dy) {
        for (int dx = 0; dx < m_scale; ++dx) {
            const QPoint device = point * m_scale + QPoint(dx, dy);
            QCOMPARE(QColor(screen.pixel(device)), colour);
        }
    }
}

void DenseScreenTest::textIsDrawnAtTheScreensResolution_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");

    QTest::addRow("verdict, 48 pixels") << "Formcan"
                                        << "Label1";
    QTest::addRow("answer, 64 pixels") << "Formcan"
                                       << "Label2";
    QTest::addRow("remainder, 16 pixels bold") << "Formcan"
                                               << "Label4";
    QTest::addRow("operation name, 13 pixels bold") << "Formcen"
                                                    << "Label3";
    QTest::addRow("question, 13 pixels bold italic") << "Formcen"
                                                     << "Label5";
}

// The glyphs are as many times larger as the screen's scale, and their
// edges are sharp to the device pixel: a step from background to ink within
// one window pixel, which no scaled-up scale-1 drawing has.
void DenseScreenTest::textIsDrawnAtTheScreensResolution()
{
    QFETCH(QString, window);
    QFETCH(QString, label);

    if (m_scale == kNoScale) {
        QSKIP("needs a screen with a scale factor");
    }
    DesignedWidget& form = this->window(window);
    auto* shown = form.element<desktop::LabelWidget>(label.toStdString());
    const QColor background = shown->palette().color(QPalette::Window);
    const QColor ink = shown->palette().color(QPalette::WindowText);
    const QRect place(shown->mapTo(&form, QPoint()), shown->size());

    const QImage screen = Inspect::screenImage(form);
    const QRect device(place.topLeft() * m_scale, place.size() * m_scale);
    const QRect glyphs = inkBox(screen, device, background, ink);
    const QRect scaleOne = inkBox(atScaleOne(form), place, background, ink);
    QVERIFY(!scaleOne.isEmpty());
    for (const auto& [drawn, expected] :
         {std::pair{glyphs.left(), scaleOne.left() * m_scale},
          std::pair{glyphs.top(), scaleOne.top() * m_scale},
          std::pair{glyphs.width(), scaleOne.width() * m_scale},
          std::pair{glyphs.height(), scaleOne.height() * m_scale}}) {
        QVERIFY2(std::abs(drawn - expected) <= m_scale,
                 qPrintable(QStringLiteral("ink %1,%2 %3x%4 against %5,%6 %7x%8 at scale 1")
                                .arg(glyphs.left())
                                .arg(glyphs.top())
                                .arg(glyphs.width())
                                .arg(glyphs.height())
                                .arg(scaleOne.left())
                                .arg(scaleOne.top())
                                .arg(scaleOne.width())
                                .arg(scaleOne.height())));
    }

    int sharpSteps = 0;
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            const double here = coverage(screen.pixel(x, y), background, ink);
            const bool rightInSameWindowPixel = (x - device.left() + 1) % m_scale != 0;
            const bool belowInSameWindowPixel = (y - device.top() + 1) % m_scale != 0;
            if (rightInSameWindowPixel && x < device.right() &&
                std::abs(here - coverage(screen.pixel(x + 1, y), background, ink)) > kSharpStep) {
                ++sharpSteps;
            }
            if (belowInSameWindowPixel && y < device.bottom() &&
                std::abs(here - coverage(screen.pixel(x, y + 1), background, ink)) > kSharpStep) {
                ++sharpSteps;
            }
        }
    }
    QVERIFY2(sharpSteps > 0, "glyph edges inside a window pixel");
}

void DenseScreenTest::picturesAreScaledSmoothly_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");

    QTest::addRow("landscape") << "Formcen"
                               << "Image1";
    QTest::addRow("girl, cut") << "Formcen"
                               << "Image2";
    QTest::addRow("girl, whole") << "Formcan"
                                 << "Image1";
}

// Every device pixel of a picture mixes the picture pixels around the one
// it stands for, and the mix varies inside a window pixel where the picture
// does: smooth, not repeated pixels.
void DenseScreenTest::picturesAreScaledSmoothly()
{
    QFETCH(QString, window);
    QFETCH(QString, box);

    if (m_scale == kNoScale) {
        QSKIP("needs a screen with a scale factor");
    }
    DesignedWidget& form = this->window(window);
    const auto* pictureBox = form.element<desktop::PictureBoxWidget>(box.toStdString());
    const QImage picture = pictureBox->picture().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect shown = QRect(QPoint(), picture.size()) & pictureBox->rect();
    const QPoint corner = pictureBox->mapTo(&form, QPoint()) * m_scale;
    const QImage screen = Inspect::screenImage(form);

    int outOfRange = 0;
    int variedPixels = 0;
    int variedWindowPixels = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            std::array<int, 3> low{255, 255, 255};
            std::array<int, 3> high{0, 0, 0};
            for (int ny = std::max(0, y - 1); ny <= std::min(picture.height() - 1, y + 1); ++ny) {
                for (int nx = std::max(0, x - 1); nx <= std::min(picture.width() - 1, x + 1);
                     ++nx) {
                    const QRgb p = picture.pixel(nx, ny);
                    const std::array<int, 3> c{qRed(p), qGreen(p), qBlue(p)};
                    for (std::size_t i = 0; i < c.size(); ++i) {
                        low[i] = std::min(low[i], c[i]);
                        high[i] = std::max(high[i], c[i]);
                    }
                }
            }
            variedPixels += low != high;
            bool uniform = true;
            const QRgb firstDevicePixel = screen.pixel(corner + QPoint(x, y) * m_scale);
            for (int dy = 0; dy < m_scale; ++dy) {
                for (int dx = 0; dx < m_scale; ++dx) {
                    const QRgb p = screen.pixel(corner + QPoint(x, y) * m_scale + QPoint(dx, dy));
                    uniform = uniform && p == firstDevicePixel;
                    const std::array<int, 3> c{qRed(p), qGreen(p), qBlue(p)};
                    for (std::size_t i = 0; i < c.size(); ++i) {
                        outOfRange += c[i] < low[i] - kRounding || c[i] > high[i] + kRounding;
                    }
                }
            }
            variedWindowPixels += !uniform;
        }
    }
    QCOMPARE(outOfRange, 0);
    QVERIFY2(variedWindowPixels * 2 > variedPixels, "the picture is smoothed, not blocky");
}

// What this screen shows of each window, for the browser edition's comparison at the same scale
// (bench/web/compare.mjs), when CALCOLO_SCREENSHOTS names a folder for it.
void DenseScreenTest::windowsKeptForTheBrowserEdition()
{
    const QString folder = qEnvironmentVariable("CALCOLO_SCREENSHOTS");
    if (folder.isEmpty()) {
        QSKIP("no folder for the screenshots");
    }
    QVERIFY(QDir().mkpath(folder));
    for (DesignedWidget* form : windows()) {
        const QString file = QDir(folder).filePath(form->objectName() + QStringLiteral(".png"));
        QVERIFY2(Inspect::screenImage(*form).save(file), qPrintable(file));
    }
}

QTEST_MAIN(DenseScreenTest)
#include "DenseScreenTest.moc"
