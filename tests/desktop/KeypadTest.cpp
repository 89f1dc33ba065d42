// The drill's keypad on the desktop, offscreen: its window beside the exercise window, where the
// frame puts it, its twelve keys as drawn and as a screen reader names them, what a key does in
// the focused entry field, and that no key ever takes the focus or the activation from the
// exercise window.
//
// The screen is 1600 x 900 (keypad-screen.json), without window borders: keys of 64 pixels, gaps
// of 8, a keypad of 3 * 64 + 4 * 8 = 224 by 4 * 64 + 5 * 8 = 296; the exercise window, 702 x 375,
// opens centred at (449, 262).

#include "Child.h"
#include "Program.h"

#include "desktop/EntryFieldWidget.h"
#include "desktop/KeypadKeyWidget.h"
#include "desktop/KeypadWindow.h"
#include "desktop/Platform.h"
#include "desktop/PushButtonWidget.h"
#include "desktop/SpeedButtonWidget.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QPointingDevice>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

#include <memory>

namespace {

constexpr int kKeySize = 64;
// Where the keypad stands while the exercise window is at its opening place: 449 + 702 + 8.
const QRect kKeypadAtStart(1159, 262, 224, 296);

desktop::KeypadWindow& keypadOf(const Program& program)
{
    desktop::KeypadWindow* keypad = program.shell.frontEnd.keypad();
    if (keypad == nullptr) {
        qFatal("No keypad window");
    }
    return *keypad;
}

// The key a screen reader calls `name`.
desktop::KeypadKeyWidget* keyNamed(const Program& program, const QString& name)
{
    const auto keys = keypadOf(program).findChildren<desktop::KeypadKeyWidget*>();
    for (desktop::KeypadKeyWidget* key : keys) {
        if (key->accessibleName() == name) {
            return key;
        }
    }
    qFatal("No keypad key named %s", qPrintable(name));
}

// The rows of a key's picture that hold the caption's ink (near-black pixels; the edge's darkest
// shade is a dark grey).
int inkedHeight(const QImage& picture)
{
    constexpr int kInk = 32;
    int top = picture.height();
    int bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qGray(picture.pixel(x, y)) < kInk) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return bottom < top ? 0 : bottom - top + 1;
}

// A key tapped, then the focus checked where it must stay.
void tapKeeping(Program& program, const QString& name, QWidget* focused)
{
    desktop::KeypadKeyWidget* key = keyNamed(program, name);
    QSignalSpy clicks(key, &QAbstractButton::clicked);
    Child::click(key);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(QApplication::activeWindow(), &program.Formcen);
    QCOMPARE(QGuiApplication::focusWindow(), program.Formcen.windowHandle());
    QCOMPARE(QApplication::focusWidget(), focused);
    QVERIFY(!keypadOf(program).isActiveWindow());
}

enum class Start
{
    ExerciseWindowsButton, // as the program starts: ESCI has the focus
    ResultWindow,          // after a verdict: the result window is active, its OK focused
};

} // namespace

class KeypadTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noKeypadWithoutTheSwitch();
    void standsBesideTheExerciseWindow();
    void keys_data();
    void keys();
    void typesInTheFocusedField_data();
    void typesInTheFocusedField();
    void theKeyboardKeepsWorking();
    void pressedByAssistiveTechnology();
    void nothingWithoutAFocusedField_data();
    void nothingWithoutAFocusedField();
    void followsTheExerciseWindow_data();
    void followsTheExerciseWindow();
    // Last: the touch screen it plugs in stays for the rest of the program.
    void aTouchScreenSuggestsTheKeypad();
};

void KeypadTest::initTestCase()
{
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1600, 900));
}

// The windows as they are without the keypad: no window more.
void KeypadTest::noKeypadWithoutTheSwitch()
{
    const Program program;
    QVERIFY(program.shell.frontEnd.keypad() == nullptr);
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        QVERIFY2(qobject_cast<const desktop::KeypadWindow*>(window) == nullptr,
                 "a keypad window exists");
    }
}

// Placed as the exercise window is first shown, and shown without becoming active; asked to
// become active, it refuses.
void KeypadTest::standsBesideTheExerciseWindow()
{
    Program program(true);
    QCOMPARE(program.Formcen.frameGeometry(), QRect(449, 262, 702, 375));
    const desktop::KeypadWindow& keypad = keypadOf(program);
    QVERIFY(keypad.isVisible());
    QCOMPARE(keypad.frameGeometry(), kKeypadAtStart);
    QCOMPARE(QApplication::activeWindow(), &program.Formcen);
    QCOMPARE(keypad.windowTitle(), QStringLiteral("Tastierino"));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("requestActivate.*DoesNotAcceptFocus")));
    keypadOf(program).activateWindow();
    QTest::qWait(50);
    QCOMPARE(QApplication::activeWindow(), &program.Formcen);
    QCOMPARE(QGuiApplication::focusWindow(), program.Formcen.windowHandle());
}

void KeypadTest::keys_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // The key's corner in the keypad: the gap, then a key and a gap (72) a column or a row.
    QTest::addColumn<QPoint>("corner");
    QTest::addRow("1") << "1"
                       << "1" << QPoint(8, 8);
    QTest::addRow("2") << "2"
                       << "2" << QPoint(80, 8);
    QTest::addRow("3") << "3"
                       << "3" << QPoint(152, 8);
    QTest::addRow("4") << "4"
                       << "4" << QPoint(8, 80);
    QTest::addRow("5") << "5"
                       << "5" << QPoint(80, 80);
    QTest::addRow("6") << "6"
                       << "6" << QPoint(152, 80);
    QTest::addRow("7") << "7"
                       << "7" << QPoint(8, 152);
    QTest::addRow("8") << "8"
                       << "8" << QPoint(80, 152);
    QTest::addRow("9") << "9"
                       << "9" << QPoint(152, 152);
    QTest::addRow("minus") << "meno" << QStringLiteral("\u2212") << QPoint(8, 224);
    QTest::addRow("0") << "0"
                       << "0" << QPoint(80, 224);
    QTest::addRow("rub out") << "cancella" << QStringLiteral("\u232B") << QPoint(152, 224);
}

void KeypadTest::keys()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QPoint, corner);
    const Program program(true);
    desktop::KeypadKeyWidget* key = keyNamed(program, name);
    QCOMPARE(key->text(), caption);
    QCOMPARE(key->geometry(), QRect(corner, QSize(kKeySize, kKeySize)));
    QCOMPARE(keypadOf(program).findChildren<desktop::KeypadKeyWidget*>().size(), 12);
    // Never the focus: not by a click, not by Tab.
    QCOMPARE(key->focusPolicy(), Qt::NoFocus);
    // As a screen reader hears it: a button by the key's name.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(key);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::Button);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    // Liberation Sans at three quarters of the key: 48 pixels.
    const QFontInfo font(key->font());
    QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(font.pixelSize(), 48);
    // A digit stands at least half the key's height.
    if (caption.front().isDigit()) {
        const int inked = inkedHeight(key->grab().toImage());
        QVERIFY2(inked >= kKeySize / 2, qPrintable(QStringLiteral("%1 pixels high").arg(inked)));
    }
}

void KeypadTest::typesInTheFocusedField_data()
{
    QTest::addColumn<QString>("text");
    // The selection before the taps: from `from`, `length` characters; none leaves the caret at
    // `from`.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("length");
    QTest::addColumn<QStringList>("taps");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("caret");
    QTest::addRow("a digit replaces the whole selected text")
        << "12" << 0 << 2 << QStringList{"7"} << "7" << 1;
    QTest::addRow("digits after the caret") << "1" << 1 << 0 << QStringList{"2", "3"} << "123" << 3;
    QTest::addRow("a digit at the caret, between two")
        << "13" << 1 << 0 << QStringList{"2"} << "123" << 2;
    QTest::addRow("a digit replaces the selection inside")
        << "123" << 1 << 1 << QStringList{"9"} << "193" << 2;
    QTest::addRow("minus types the keyboard's minus sign")
        << "" << 0 << 0 << QStringList{"meno", "2"} << "-2" << 2;
    QTest::addRow("rubbing out the character before the caret")
        << "123" << 3 << 0 << QStringList{"cancella"} << "12" << 2;
    QTest::addRow("rubbing out inside") << "123" << 2 << 0 << QStringList{"cancella"} << "13" << 1;
    QTest::addRow("rubbing out a selection whole")
        << "123" << 0 << 3 << QStringList{"cancella"} << "" << 0;
    QTest::addRow("rubbing out before the first character does nothing")
        << "12" << 0 << 0 << QStringList{"cancella"} << "12" << 0;
    QTest::addRow("a wrong digit put right")
        << "" << 0 << 0 << QStringList{"meno", "3", "cancella", "2"} << "-2" << 2;
}

void KeypadTest::typesInTheFocusedField()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(QStringList, taps);
    QFETCH(QString, typed);
    QFETCH(int, caret);
    Program program(true);
    Child::click(program.Formcen.SpeedButton1);
    desktop::EntryFieldWidget* field = program.Formcen.Edit1;
    QCOMPARE(QApplication::focusWidget(), field);
    field->setText(text);
    if (length > 0) {
        field->setSelection(from, length);
    } else {
        field->setCursorPosition(from);
    }
    for (const QString& tap : taps) {
        tapKeeping(program, tap, field);
    }
    QCOMPARE(field->text(), typed);
    QCOMPARE(field->cursorPosition(), caret);
    QVERIFY(!field->hasSelectedText());
}

// Keys typed on the keyboard between the taps still reach the field, and a Tab still moves on.
void KeypadTest::theKeyboardKeepsWorking()
{
    Program program(true);
    Child::click(program.Formcen.SpeedButton1);
    desktop::EntryFieldWidget* field = program.Formcen.Edit1;
    tapKeeping(program, "1", field);
    Child::type(&program.Formcen, "2");
    tapKeeping(program, "3", field);
    Child::press(&program.Formcen, Qt::Key_Backspace);
    Child::type(&program.Formcen, "4");
    QCOMPARE(field->text(), QStringLiteral("124"));
    Child::press(&program.Formcen, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), program.Formcen.Button1);
}

// A switch device or a screen reader presses a key as the mouse does.
void KeypadTest::pressedByAssistiveTechnology()
{
    Program program(true);
    Child::click(program.Formcen.SpeedButton1);
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(keyNamed(program, "7"))->actionInterface();
    QVERIFY(actions != nullptr);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(program.Formcen.Edit1->text(), QStringLiteral("7"));
    QCOMPARE(QApplication::focusWidget(), program.Formcen.Edit1);
}

void KeypadTest::nothingWithoutAFocusedField_data()
{
    QTest::addColumn<Start>("start");
    QTest::addRow("a button of the exercise window focused") << Start::ExerciseWindowsButton;
    QTest::addRow("the result window active") << Start::ResultWindow;
}

void KeypadTest::nothingWithoutAFocusedField()
{
    QFETCH(Start, start);
    Program program(true);
    if (start == Start::ResultWindow) {
        program.exercise("SpeedButton1", "5", "7", "12");
        QVERIFY(QTest::qWaitForWindowActive(&program.Formcan));
    }
    QWidget* active = QApplication::activeWindow();
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(qobject_cast<QLineEdit*>(focused) == nullptr);
    const QStringList before{program.Formcen.Edit1->text(), program.Formcen.Edit2->text(),
                             program.Formcen.Edit3->text()};
    for (const QString tap : {"5", "meno", "cancella"}) {
        Child::click(keyNamed(program, tap));
        QCOMPARE(QApplication::activeWindow(), active);
        QCOMPARE(QApplication::focusWidget(), focused);
    }
    const QStringList after{program.Formcen.Edit1->text(), program.Formcen.Edit2->text(),
                            program.Formcen.Edit3->text()};
    QCOMPARE(after, before);
    QVERIFY(program.boxes.texts().isEmpty());
}

void KeypadTest::followsTheExerciseWindow_data()
{
    QTest::addColumn<QPoint>("window");
    QTest::addColumn<QPoint>("keypad");
    // 100 + 702 + 8 = 810; the keypad ends at 1034, on the screen.
    QTest::addRow("to its right") << QPoint(100, 50) << QPoint(810, 50);
    // 800 + 710 + 224 passes 1600: to its left, at 800 - 8 - 224.
    QTest::addRow("to its left near the screen's right edge")
        << QPoint(800, 100) << QPoint(568, 100);
    // Level with its top at 700, the keypad would end at 996: pulled up to 900 - 296.
    QTest::addRow("pulled up from the screen's bottom") << QPoint(400, 700) << QPoint(1110, 604);
    QTest::addRow("beside a window partly off the screen") << QPoint(-300, 0) << QPoint(410, 0);
}

void KeypadTest::followsTheExerciseWindow()
{
    QFETCH(QPoint, window);
    QFETCH(QPoint, keypad);
    Program program(true);
    program.Formcen.move(window);
    QTRY_COMPARE(keypadOf(program).frameGeometry(), QRect(keypad, kKeypadAtStart.size()));
    QCOMPARE(QApplication::activeWindow(), &program.Formcen);
}

// Mouse and keyboard suggest no keypad; a touch screen, as the platform reports one, does. A
// touch pad is no screen.
void KeypadTest::aTouchScreenSuggestsTheKeypad()
{
    QVERIFY(!desktop::Platform::hasTouchScreen());
    const auto touch = [](const char* name, QInputDevice::DeviceType type) {
        return new QPointingDevice(QString::fromLatin1(name), 0, type,
                                   QPointingDevice::PointerType::Finger,
                                   QInputDevice::Capability::Position, 10, 0, {}, {}, qApp);
    };
    QWindowSystemInterface::registerInputDevice(touch("pad", QInputDevice::DeviceType::TouchPad));
    QVERIFY(!desktop::Platform::hasTouchScreen());
    QWindowSystemInterface::registerInputDevice(
        touch("board", QInputDevice::DeviceType::TouchScreen));
    QVERIFY(desktop::Platform::hasTouchScreen());
}

QTEST_MAIN(KeypadTest)
#include "KeypadTest.moc"
