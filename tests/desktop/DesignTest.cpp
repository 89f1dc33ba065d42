// Both windows as built at start-up against the design written out by hand:
// every element's kind, place, size, text, font, colour, visibility and
// focus, each window's caption, size and colour, the push buttons' faces
// pixel for pixel, and the places again once the exercise window is maximised.

#include "Child.h"
#include "DesignedLayout.h"
#include "Program.h"

#include "desktop/EntryFieldWidget.h"
#include "desktop/LabelWidget.h"
#include "desktop/PictureBoxWidget.h"
#include "desktop/PushButtonWidget.h"
#include "desktop/SpeedButtonWidget.h"

#include <QApplication>
#include <QFontInfo>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <memory>
#include <optional>

Q_DECLARE_METATYPE(ElementKind)

namespace {

bool isKind(const QWidget& element, ElementKind kind)
{
    switch (kind) {
    case ElementKind::Label:
        return qobject_cast<const desktop::LabelWidget*>(&element) != nullptr;
    case ElementKind::EntryField:
        return qobject_cast<const desktop::EntryFieldWidget*>(&element) != nullptr;
    case ElementKind::SpeedButton:
        return qobject_cast<const desktop::SpeedButtonWidget*>(&element) != nullptr;
    case ElementKind::PushButton:
        return qobject_cast<const desktop::PushButtonWidget*>(&element) != nullptr;
    case ElementKind::PictureBox:
        return qobject_cast<const desktop::PictureBoxWidget*>(&element) != nullptr;
    }
    return false;
}

QString shownText(const QWidget& element)
{
    if (const auto* label = qobject_cast<const desktop::LabelWidget*>(&element)) {
        return label->text();
    }
    if (const auto* field = qobject_cast<const desktop::EntryFieldWidget*>(&element)) {
        return field->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&element)) {
        return button->text();
    }
    return {};
}

// The colour a kind draws its text in.
QPalette::ColorRole inkRole(ElementKind kind)
{
    switch (kind) {
    case ElementKind::EntryField:
        return QPalette::Text;
    case ElementKind::SpeedButton:
    case ElementKind::PushButton:
        return QPalette::ButtonText;
    case ElementKind::Label:
    case ElementKind::PictureBox:
        break;
    }
    return QPalette::WindowText;
}

void addElementRows(const char* onlyWindow = nullptr)
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<ElementKind>("kind");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelHeight");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("focusable");
    for (const DesignedElement& row : kDesignedElements) {
        if (onlyWindow != nullptr && qstrcmp(row.window, onlyWindow) != 0) {
            continue;
        }
        QTest::addRow("%s.%s", row.window, row.name)
            << QString::fromLatin1(row.window) << QString::fromLatin1(row.name) << row.kind
            << QRect(row.left, row.top, row.width, row.height) << QString::fromUtf8(row.text)
            << row.pixelHeight << row.bold << row.italic << QColor(row.red, row.green, row.blue)
            << row.visible << row.focusable;
    }
}

// An entry field is the font's line high plus 8: the drawings' 37 is the
// 29-pixel line of their 24-pixel face, the free face's line is 27.
constexpr int kEntryFieldHeight = 35;

// The size an element is built with: as drawn, but for the two kinds that
// take a measure from the font. A label sizes itself to its text in the
// free face, whose widths the drawings do not give: none to compare.
std::optional<QSize> builtSize(ElementKind kind, QSize designed)
{
    switch (kind) {
    case ElementKind::Label:
        return std::nullopt;
    case ElementKind::EntryField:
        return QSize(designed.width(), kEntryFieldHeight);
    case ElementKind::SpeedButton:
    case ElementKind::PushButton:
    case ElementKind::PictureBox:
        break;
    }
    return designed;
}

// The designed rectangles of the three push buttons, in their windows' client areas.
const QRect kEsci(456, 312, 75, 25);
const QRect kCancella(368, 312, 75, 25);
const QRect kResultButton(432, 312, 75, 25);

const QColor kPurple(128, 0, 128);
const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);
const QColor kShadow(64, 64, 64);

enum class Moment
{
    AtStart,          // "ESCI" has the focus
    CancellaFocused,  // Tab has moved the focus on to "Cancella"
    AfterAVerdict,    // the result window is active, its button focused
    BackToTheExercise // the exercise window is active again beside the result window
};

} // namespace

Q_DECLARE_METATYPE(Moment)

class DesignTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowsAreBuiltAsDesigned_data();
    void windowsAreBuiltAsDesigned();
    void everyElementIsBuiltAsDesigned_data();
    void everyElementIsBuiltAsDesigned();
    void pushButtonFacesFillTheirRectangles_data();
    void pushButtonFacesFillTheirRectangles();
    void maximisingTheExerciseWindowMovesNoElement_data();
    void maximisingTheExerciseWindowMovesNoElement();

private:
    DesignedWidget& window(const QString& name);
    void reach(Moment moment);

    std::unique_ptr<Program> m_program;
};

void DesignTest::init()
{
    m_program = std::make_unique<Program>();
}

void DesignTest::cleanup()
{
    m_program.reset();
}

DesignedWidget& DesignTest::window(const QString& name)
{
    if (name == QLatin1String("Formcan")) {
        return m_program->Formcan;
    }
    return m_program->Formcen;
}

void DesignTest::reach(Moment moment)
{
    switch (moment) {
    case Moment::AtStart:
        break;
    case Moment::CancellaFocused:
        Child::press(&m_program->Formcen, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_program->Formcen.Button2);
        break;
    case Moment::AfterAVerdict:
        m_program->exercise("SpeedButton1", "5", "7", "12");
        QTRY_VERIFY(m_program->Formcan.isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), m_program->Formcan.Button1);
        break;
    case Moment::BackToTheExercise:
        m_program->exercise("SpeedButton1", "5", "7", "12");
        QTRY_VERIFY(m_program->Formcan.isActiveWindow());
        Child::activate(&m_program->Formcen);
        QVERIFY(m_program->Formcan.isVisible());
        break;
    }
}

void DesignTest::windowsAreBuiltAsDesigned_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("outerSize");
    QTest::addColumn<QColor>("background");
    for (const DesignedWindow& row : kDesignedWindows) {
        QTest::addRow("%s", row.name)
            << QString::fromLatin1(row.name) << QString::fromUtf8(row.caption)
            << QSize(row.outerWidth, row.outerHeight) << QColor(row.red, row.green, row.blue);
    }
}

void DesignTest::windowsAreBuiltAsDesigned()
{
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QSize, outerSize);
    QFETCH(QColor, background);
    if (window == QLatin1String("Formcan")) {
        reach(Moment::AfterAVerdict);
    }
    DesignedWidget& form = this->window(window);

    QCOMPARE(form.objectName(), window);
    QCOMPARE(form.windowTitle(), caption);
    QCOMPARE(form.frameGeometry().size(), outerSize);
    // A point of the background that no element covers.
    QCOMPARE(form.grab().toImage().pixelColor(4, 176), background);
}

void DesignTest::everyElementIsBuiltAsDesigned_data()
{
    addElementRows();
}

void DesignTest::everyElementIsBuiltAsDesigned()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(ElementKind, kind);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(int, pixelHeight);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QColor, colour);
    QFETCH(bool, visible);
    QFETCH(bool, focusable);

    const DesignedWidget& form = this->window(window);
    const QWidget* element = form.findChild<QWidget*>(name);
    QVERIFY(element != nullptr);
    QVERIFY(isKind(*element, kind));
    QCOMPARE(element->pos(), place.topLeft());
    if (const auto size = builtSize(kind, place.size())) {
        QCOMPARE(element->size(), *size);
    }
    QCOMPARE(element->isHidden(), !visible);
    QCOMPARE(element->focusPolicy() != Qt::NoFocus, focusable);
    QCOMPARE(shownText(*element), text);
    if (kind == ElementKind::PictureBox) {
        QVERIFY(!static_cast<const desktop::PictureBoxWidget*>(element)->picture().isNull());
        return;
    }

    const QFontInfo face(element->font());
    QCOMPARE(face.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(face.pixelSize(), pixelHeight);
    QCOMPARE(face.bold(), bold);
    QCOMPARE(face.italic(), italic);
    QCOMPARE(element->palette().color(inkRole(kind)), colour);
}

void DesignTest::pushButtonFacesFillTheirRectangles_data()
{
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QRect>("button");
    QTest::addColumn<QColor>("topLeft");     // the outermost ring along the top and the left
    QTest::addColumn<QColor>("bottomRight"); // the outermost ring along the bottom and the right
    QTest::addColumn<QColor>("outside");

    // Without the focus the raised edge is the button's outermost ring; the
    // focused button is framed in the shadow colour instead, its edge inside.
    // clang-format off
    QTest::addRow("Cancella at start") << Moment::AtStart << "Formcen" << kCancella << kWhite << kShadow << kPurple;
    QTest::addRow("ESCI focused at start") << Moment::AtStart << "Formcen" << kEsci << kShadow << kShadow << kPurple;
    QTest::addRow("Cancella focused") << Moment::CancellaFocused << "Formcen" << kCancella << kShadow << kShadow << kPurple;
    QTest::addRow("ESCI without the focus") << Moment::CancellaFocused << "Formcen" << kEsci << kWhite << kShadow << kPurple;
    QTest::addRow("result button focused") << Moment::AfterAVerdict << "Formcan" << kResultButton << kShadow << kShadow << kYellow;
    QTest::addRow("result button, window inactive") << Moment::BackToTheExercise << "Formcan" << kResultButton << kWhite << kShadow << kYellow;
    // clang-format on
}

// The corners and the middle of each side of the designed rectangle, and
// the window's background right outside it.
void DesignTest::pushButtonFacesFillTheirRectangles()
{
    QFETCH(Moment, moment);
    QFETCH(QString, window);
    QFETCH(QRect, button);
    QFETCH(QColor, topLeft);
    QFETCH(QColor, bottomRight);
    QFETCH(QColor, outside);
    reach(moment);
    if (QTest::currentTestFailed()) {
        return;
    }

    const QImage image = this->window(window).grab().toImage();
    const int left = button.left();
    const int top = button.top();
    const int right = button.right();
    const int bottom = button.bottom();
    const int middleX = button.center().x();
    const int middleY = button.center().y();
    const QList<std::pair<QPoint, QColor>> samples{
        {{left, top}, topLeft},           {{middleX, top}, topLeft},
        {{left, middleY}, topLeft},       {{right - 1, top}, topLeft},
        {{left, bottom - 1}, topLeft},    {{right, top}, bottomRight},
        {{left, bottom}, bottomRight},    {{middleX, bottom}, bottomRight},
        {{right, middleY}, bottomRight},  {{right, bottom}, bottomRight},
        {{left - 1, top - 1}, outside},   {{middleX, top - 1}, outside},
        {{left - 1, middleY}, outside},   {{right + 1, middleY}, outside},
        {{middleX, bottom + 1}, outside}, {{right + 1, bottom + 1}, outside},
    };
    for (const auto& [at, colour] : samples) {
        QVERIFY2(image.pixelColor(at) == colour,
                 qPrintable(QStringLiteral("%1,%2 is %3, not %4")
                                .arg(at.x())
                                .arg(at.y())
                                .arg(image.pixelColor(at).name(), colour.name())));
    }
}

void DesignTest::maximisingTheExerciseWindowMovesNoElement_data()
{
    addElementRows("Formcen");
}

// The screen is larger than the window: maximised, the window shows more
// purple background and no scroll bar, its elements where they were.
void DesignTest::maximisingTheExerciseWindowMovesNoElement()
{
    QFETCH(QString, name);
    QFETCH(ElementKind, kind);
    QFETCH(QRect, place);

    FormcenWidget& formcen = m_program->Formcen;
    const QSize screen = formcen.screen()->availableGeometry().size();
    QVERIFY(screen.width() > 702 && screen.height() > 375);
    formcen.showMaximized();
    QTRY_COMPARE(formcen.frameGeometry().size(), screen);

    const QWidget* element = formcen.findChild<QWidget*>(name);
    QVERIFY(element != nullptr);
    QCOMPARE(element->mapTo(&formcen, QPoint()), place.topLeft());
    if (const auto size = builtSize(kind, place.size())) {
        QCOMPARE(element->size(), *size);
    }
    for (const QScrollBar* bar : formcen.findChildren<QScrollBar*>()) {
        QVERIFY(!bar->isVisible());
    }
    const QImage image = formcen.grab().toImage();
    QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), kPurple);
    QCOMPARE(image.pixelColor(702 + 20, 100), kPurple);
    QCOMPARE(image.pixelColor(100, 375 + 20), kPurple);
}

QTEST_MAIN(DesignTest)
#include "DesignTest.moc"
