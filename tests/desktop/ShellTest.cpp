// The shell: the program's title, the error box and the guard around handlers.

#include "Child.h"
#include "ErrorBoxWatcher.h"
#include "EventLoop.h"
#include "Sandbox.h"

#include "TestDesktop.h"
#include "core/Exceptions.h"
#include "desktop/ErrorBox.h"
#include "desktop/Label.h"
#include "desktop/PushButton.h"
#include "desktop/SpeedButton.h"
#include "desktop/WrappedText.h"
#include "frame/ApplicationTitle.h"
#include "frame/FailureBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <memory>
#include <stdexcept>

using Failure = std::function<void()>;
// Registers the handler type with Qt's meta-type system, so that `QTest::addColumn<Failure>` and
// `QFETCH(Failure, …)` can carry a throwing callable from a data row to its test.
Q_DECLARE_METATYPE(Failure)

namespace {

// The sandbox as the program's main window, shown: where each test of the
// box starts, once the window is active.
struct ActiveSandbox
{
    // The window is shown in the constructor body, after all three members are built, because
    // showing it needs both the application and the sandbox.
    ActiveSandbox() { shell.application.showMainWindow(sandbox); }

    // Members are built in declaration order, and the order matters: the sandbox is built on
    // `shell.application`, and `window` is a reference taken from the finished sandbox.
    Shell shell;
    Sandbox sandbox{shell.application};
    SandboxWidget& window = widgetOf<SandboxWidget>(sandbox);
};

} // namespace

// Each box test builds its own `ActiveSandbox` and waits for the window to become active. It then
// sets `sandbox.failure` to what the `Throwing` handler should throw and clicks that button. An
// `ErrorBoxWatcher` records every box, and its `whileShown` callback runs while the box is on
// screen.
class ShellTest : public QObject
{
    Q_OBJECT

private slots:
    void fullStop_data();
    void fullStop();
    void titleFromExecutablePath_data();
    void titleFromExecutablePath();

    void aFailingHandlerShowsOneBox_data();
    void aFailingHandlerShowsOneBox();
    void windowsTakeNoInputWhileTheBoxShows();
    void typedTextInAMessageIsNeverMarkup();
    void theBoxStaysOnTheScreenWithOkInSight_data();
    void theBoxStaysOnTheScreenWithOkInSight();
    void theBoxIsADialogOfTheActiveWindow();
    void escapeLeavesTheBoxOpen();
};

// The rows give the rule for the full stop. It is added after a letter, a digit, `/`, `:`, `?` or
// `]`. It is not added after a blank, `!`, an apostrophe, a comma, a hyphen, a full stop or a
// control character, and an empty message stays empty.
void ShellTest::fullStop_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("shown");

    QTest::addRow("empty") << QByteArray("") << QByteArray("");
    QTest::addRow("letter") << QByteArray("Division by zero") << QByteArray("Division by zero.");
    QTest::addRow("digit") << QByteArray("5") << QByteArray("5.");
    QTest::addRow("apostrophe quoting a text") << QByteArray("'ab' is not a valid integer value")
                                               << QByteArray("'ab' is not a valid integer value.");
    QTest::addRow("blank") << QByteArray("abc ") << QByteArray("abc ");
    QTest::addRow("exclamation mark") << QByteArray("x!") << QByteArray("x!");
    QTest::addRow("apostrophe") << QByteArray("x'") << QByteArray("x'");
    QTest::addRow("comma") << QByteArray("x,") << QByteArray("x,");
    QTest::addRow("hyphen") << QByteArray("x-") << QByteArray("x-");
    QTest::addRow("full stop") << QByteArray("x.") << QByteArray("x.");
    QTest::addRow("slash") << QByteArray("x/") << QByteArray("x/.");
    QTest::addRow("colon") << QByteArray("x:") << QByteArray("x:.");
    QTest::addRow("question mark") << QByteArray("x?") << QByteArray("x?.");
    QTest::addRow("bracket") << QByteArray("x]") << QByteArray("x].");
    // The last character takes two bytes in UTF-8, so the rule must judge the last character, not
    // the last byte.
    QTest::addRow("accented letter") << QByteArray("perch\xc3\xa8") << QByteArray("perch\xc3\xa8.");
    QTest::addRow("control character") << QByteArray("x\t") << QByteArray("x\t");
}

void ShellTest::fullStop()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, shown);
    QCOMPARE(QByteArray::fromStdString(FailureBox::withFullStop(message.toStdString())), shown);
}

// The title is the file name up to its first dot, with the first character kept as it is and the
// rest lowercased. It is cut to 255 UTF-16 units. Example: `CALCOLO.Mentale.v2` keeps `CALCOLO`,
// which becomes `C` + `alcolo`.
void ShellTest::titleFromExecutablePath_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("title");

    QTest::addRow("plain") << QByteArray("/usr/bin/calcolo-mentale") << "calcolo-mentale";
    QTest::addRow("capitals and dots") << QByteArray("/opt/Drill/CALCOLO.Mentale.v2") << "Calcolo";
    QTest::addRow("first keeps its case") << QByteArray("/x/Calcolo") << "Calcolo";
    QTest::addRow("accented capitals")
        << QByteArray("/x/\303\211COLE\303\200") << "\u00c9cole\u00e0";
    QTest::addRow("dot in a folder only") << QByteArray("/home/a.b/DRILL") << "Drill";
    // The name is cut at its first dot, which here is its first character, so nothing is left.
    QTest::addRow("name starting with a dot") << QByteArray("/x/.hidden") << "";
    QTest::addRow("no folder") << QByteArray("Prog.exe") << "Prog";
    // `A` plus 300 `B`s is cut to 255 units: `A` and 254 lowercased `b`s.
    QTest::addRow("cut at 255") << "/x/A" + QByteArray(300, 'B')
                                << "A" + QString(254, QLatin1Char('b'));
    QTest::addRow("first character beyond 16 bits keeps its case")
        << QByteArray("/x/\xf0\x90\x90\x80"
                      "BC")
        << "\U00010400bc";
    // `A` plus 253 `B`s is 254 units. The last character takes two units, which would make 256, so
    // it is dropped whole instead of being split.
    QTest::addRow("no character cut in two at 255")
        << "/x/A" + QByteArray(253, 'B') + "\xf0\x9f\x98\x80"
        << "A" + QString(253, QLatin1Char('b'));
    // Each byte that is not UTF-8 becomes one replacement character, and the rest is lowercased as
    // usual.
    QTest::addRow("bytes that are no UTF-8")
        << QByteArray("/x/BAD\xff\xfeNAME") << "Bad\ufffd\ufffdname";
}

void ShellTest::titleFromExecutablePath()
{
    QFETCH(QByteArray, path);
    QFETCH(QString, title);
    const desktop::DesktopFrontEnd desktop;
    // `pathText` turns the raw bytes into the front end's path text, and the same front end is
    // handed to `fromExecutablePath`.
    const std::string derived =
        ApplicationTitle::fromExecutablePath(desktop::DesktopFrontEnd::pathText(path), desktop);
    QCOMPARE(QString::fromStdString(derived), title);
}

// Each failure kind's message gets the full-stop rule. A thrown value that is not an exception
// still gets a box, with a fixed text.
void ShellTest::aFailingHandlerShowsOneBox_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("shown");

    QTest::addRow("conversion") << Failure([] {
        throw EConvertError("'abc' is not a valid integer value");
    }) << "'abc' is not a valid integer value.";
    QTest::addRow("division by zero")
        << Failure([] { throw EDivByZero("Division by zero"); }) << "Division by zero.";
    QTest::addRow("overflow") << Failure([] { throw EIntOverflow("Integer overflow"); })
                              << "Integer overflow.";
    QTest::addRow("anything else")
        << Failure([] { throw std::runtime_error("out of memory"); }) << "out of memory.";
    QTest::addRow("not even an exception") << Failure([] { throw 42; }) << "Unknown failure.";
}

void ShellTest::aFailingHandlerShowsOneBox()
{
    QFETCH(Failure, failure);
    QFETCH(QString, shown);

    ActiveSandbox active;
    QVERIFY(QTest::qWaitForWindowActive(&active.window));
    // Taken once the window is active, so only activations after the failure can change the count.
    const int activationsBefore = active.sandbox.activations;
    active.sandbox.failure = failure;
    ErrorBoxWatcher boxes;

    Child::click(active.window.Throwing);
    // The box is shown through the event loop, so the count is polled until it reaches 1.
    QTRY_COMPARE(boxes.seen().size(), 1);

    const ErrorBoxWatcher::Seen& box = boxes.seen().front();
    QCOMPARE(box.text, shown);
    QCOMPARE(box.title, QString::fromStdString(active.shell.application.title()));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QVERIFY(box.applicationModal);
    // What the handler did before throwing stays done; the failure does not undo it.
    QCOMPARE(active.window.Note->text(), QStringLiteral("changed before the failure"));

    QVERIFY(QTest::qWaitForWindowActive(&active.window));
    // Runs pending events, so that a late activation would already be counted before the check
    // below.
    QVERIFY(EventLoop::roundTrip());
    QCOMPARE(active.sandbox.activations, activationsBefore);

    // After the box, other handlers still run: `Push` counts its click, and no second box appears.
    Child::click(active.window.Push);
    QCOMPARE(active.sandbox.clicks, 1);
    QCOMPARE(boxes.seen().size(), 1);
}

void ShellTest::windowsTakeNoInputWhileTheBoxShows()
{
    ActiveSandbox active;
    QVERIFY(QTest::qWaitForWindowActive(&active.window));
    active.sandbox.failure = [] { throw EDivByZero("Division by zero"); };
    ErrorBoxWatcher boxes;
    // The clicks are sent while the box is open. With an application-modal box, neither click
    // reaches its handler, so `clicks` stays 0.
    boxes.whileShown([&active](QMessageBox&) {
        Child::click(active.window.Push);
        Child::click(active.window.Speed);
    });

    Child::click(active.window.Throwing);
    QTRY_COMPARE(boxes.seen().size(), 1);
    QCOMPARE(active.sandbox.clicks, 0);
}

void ShellTest::typedTextInAMessageIsNeverMarkup()
{
    ActiveSandbox active;
    QVERIFY(QTest::qWaitForWindowActive(&active.window));
    active.sandbox.failure = [] {
        throw EConvertError("'<b>%s</b>' is not a valid integer value");
    };
    // Starts as `AutoText`, so the check below fails if the callback never read the box.
    Qt::TextFormat format = Qt::AutoText;
    ErrorBoxWatcher boxes;
    boxes.whileShown([&format](QMessageBox& box) { format = box.textFormat(); });

    Child::click(active.window.Throwing);
    QTRY_COMPARE(boxes.seen().size(), 1);
    // Plain text shows `<b>` and `%s` literally. Under `AutoText`, the tags would be taken as
    // markup.
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(boxes.seen().front().text,
             QStringLiteral("'<b>%s</b>' is not a valid integer value."));
}

namespace {

// A text of `length` characters repeating `pattern`.
QString repeated(const QString& pattern, qsizetype length)
{
    // Whole patterns are appended until the text is at least `length` long, then it is cut.
    // Example: 3277 copies of a 10-character pattern make 32,770 characters, cut to 32,767.
    QString text;
    while (text.size() < length) {
        text += pattern;
    }
    text.truncate(length);
    return text;
}

} // namespace

// However long the message, the whole box is inside the screen's free area
// (offscreen: 800 x 600), the message wraps to the box and scrolls past the
// screen, and OK is in sight and focused.
void ShellTest::theBoxStaysOnTheScreenWithOkInSight_data()
{
    // `scrolls` says whether the message's vertical scroll bar must show.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("scrolls");

    QTest::addRow("short") << QStringLiteral("abc") << false;
    QTest::addRow("32,767 digits, no blank")
        << repeated(QStringLiteral("1234567890"), 32767) << true;
    QTest::addRow("words and blanks")
        << repeated(QStringLiteral("abc 12345 ventitre "), 32767) << true;
    // Eighty digits fit in the box's width on one line, so there is nothing to scroll.
    QTest::addRow("one line of 80 digits") << repeated(QStringLiteral("0123456789"), 80) << false;
}

void ShellTest::theBoxStaysOnTheScreenWithOkInSight()
{
    QFETCH(QString, text);
    QFETCH(bool, scrolls);

    ActiveSandbox active;
    QVERIFY(QTest::qWaitForWindowActive(&active.window));
    const std::string typed = text.toStdString();
    // `typed` is captured by reference. It lives until this test returns, which is after the box
    // has been seen.
    active.sandbox.failure = [&typed] {
        throw EConvertError("'" + typed + "' is not a valid integer value");
    };
    QRect box;
    QRect ok;
    QRect free;
    bool okFocused = false;
    bool scrollBarShown = false;
    int messageWidth = 0;
    int messageViewWidth = 0;
    QString messageShown;
    ErrorBoxWatcher boxes;
    boxes.whileShown([&](QMessageBox& shown) {
        box = shown.frameGeometry();
        free = shown.screen()->availableGeometry();
        QAbstractButton* button = shown.button(QMessageBox::Ok);
        // The button's position is mapped to global coordinates, so it is compared in the same
        // space as the box's `frameGeometry`.
        ok = QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
        okFocused = shown.focusWidget() == button && button->isVisible();
        auto* view = shown.findChild<QScrollArea*>();
        auto* message = shown.findChild<desktop::WrappedText*>();
        scrollBarShown = view->verticalScrollBar()->isVisible();
        messageWidth = message->width();
        messageViewWidth = view->viewport()->width();
        messageShown = message->text();
    });

    Child::click(active.window.Throwing);
    QTRY_COMPARE(boxes.seen().size(), 1);

    const QString shown = "'" + text + "' is not a valid integer value.";
    QCOMPARE(boxes.seen().front().text, shown);
    QCOMPARE(messageShown, shown);
    // The whole frame, title bar included, must lie inside the screen's available area.
    QVERIFY2(free.contains(box), qPrintable(QStringLiteral("box %1,%2 %3x%4")
                                                .arg(box.x())
                                                .arg(box.y())
                                                .arg(box.width())
                                                .arg(box.height())));
    QVERIFY(box.contains(ok));
    QVERIFY(okFocused);
    QCOMPARE(scrollBarShown, scrolls);
    // A message no wider than its viewport wraps instead of needing a horizontal scroll bar.
    QVERIFY(messageWidth <= messageViewWidth);
}

// The box is a dialog of the window the child was using: transient for it,
// with no button to minimise or maximise it.
void ShellTest::theBoxIsADialogOfTheActiveWindow()
{
    ActiveSandbox active;
    QVERIFY(QTest::qWaitForWindowActive(&active.window));
    active.sandbox.failure = [] { throw EDivByZero("Division by zero"); };
    QWidget* owner = nullptr;
    QWindow* transientParent = nullptr;
    Qt::WindowFlags flags;
    ErrorBoxWatcher boxes;
    boxes.whileShown([&](QMessageBox& shown) {
        owner = shown.parentWidget();
        transientParent = shown.windowHandle()->transientParent();
        flags = shown.windowFlags();
    });

    Child::click(active.window.Throwing);
    QTRY_COMPARE(boxes.seen().size(), 1);

    QCOMPARE(owner, &active.window);
    QCOMPARE(transientParent, active.window.windowHandle());
    // `WindowType_Mask` keeps only the window-type bits, leaving out hint flags such as the
    // minimise button.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(boxes.seen().front().applicationModal);
}

void ShellTest::escapeLeavesTheBoxOpen()
{
    ActiveSandbox active;
    QVERIFY(QTest::qWaitForWindowActive(&active.window));
    active.sandbox.failure = [] { throw EIntOverflow("Integer overflow"); };
    bool openAfterEscape = false;
    ErrorBoxWatcher boxes;
    boxes.whileShown([&openAfterEscape](QMessageBox& shown) {
        // Escape is sent to the box's own window while it shows, and the box is still visible
        // right after.
        QTest::keyClick(shown.windowHandle(), Qt::Key_Escape);
        openAfterEscape = shown.isVisible();
    });

    Child::click(active.window.Throwing);
    QTRY_COMPARE(boxes.seen().size(), 1);
    QVERIFY(openAfterEscape);
}

QTEST_MAIN(ShellTest)
#include "ShellTest.moc"
