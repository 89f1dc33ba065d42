// The shell: the program's title, the error box and the guard around handlers.

#include "Child.h"
#include "ErrorBoxWatcher.h"
#include "Sandbox.h"

#include "app/Application.h"
#include "app/ApplicationTitle.h"
#include "app/ErrorBox.h"
#include "app/Exceptions.h"
#include "app/Label.h"
#include "app/PushButton.h"
#include "app/SpeedButton.h"

#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>
#include <stdexcept>

using Failure = std::function<void()>;
// Lets a std::function be a QTest data column, so each row carries the failure its handler throws.
Q_DECLARE_METATYPE(Failure)

class ShellTest : public QObject
{
    Q_OBJECT

private slots:
    // Each _data slot fills the rows its test slot of the same name is run with once per row.
    void fullStop_data();
    void fullStop();
    void titleFromExecutablePath_data();
    void titleFromExecutablePath();

    void aFailingHandlerShowsOneBox_data();
    void aFailingHandlerShowsOneBox();
    void windowsTakeNoInputWhileTheBoxShows();
    void typedTextInAMessageIsNeverMarkup();
};

void ShellTest::fullStop_data()
{
    // message is what the handler failed with, and shown is what the box must show.
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("shown");

    // An empty message stays empty: no lone full stop.
    QTest::addRow("empty") << QByteArray("") << QByteArray("");
    QTest::addRow("letter") << QByteArray("Division by zero") << QByteArray("Division by zero.");
    QTest::addRow("digit") << QByteArray("5") << QByteArray("5.");
    // Only the last character counts: an apostrophe earlier in the text does not stop the full
    // stop.
    QTest::addRow("apostrophe quoting a text") << QByteArray("'ab' is not a valid integer value")
                                               << QByteArray("'ab' is not a valid integer value.");
    // A blank, '!', an apostrophe, a comma, a hyphen, a full stop or a control character at the
    // end leaves the text as it is. These are the rows that get no full stop.
    QTest::addRow("blank") << QByteArray("abc ") << QByteArray("abc ");
    QTest::addRow("exclamation mark") << QByteArray("x!") << QByteArray("x!");
    QTest::addRow("apostrophe") << QByteArray("x'") << QByteArray("x'");
    QTest::addRow("comma") << QByteArray("x,") << QByteArray("x,");
    QTest::addRow("hyphen") << QByteArray("x-") << QByteArray("x-");
    QTest::addRow("full stop") << QByteArray("x.") << QByteArray("x.");
    // A slash, a colon, a question mark and a closing bracket at the end still get the full stop.
    QTest::addRow("slash") << QByteArray("x/") << QByteArray("x/.");
    QTest::addRow("colon") << QByteArray("x:") << QByteArray("x:.");
    QTest::addRow("question mark") << QByteArray("x?") << QByteArray("x?.");
    QTest::addRow("bracket") << QByteArray("x]") << QByteArray("x].");
    // A letter outside ASCII, here two UTF-8 bytes, counts as a letter and gets the full stop.
    QTest::addRow("accented letter") << QByteArray("perch\xc3\xa8") << QByteArray("perch\xc3\xa8.");
    QTest::addRow("control character") << QByteArray("x\t") << QByteArray("x\t");
}

void ShellTest::fullStop()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, shown);
    QCOMPARE(QByteArray::fromStdString(ErrorBox::withFullStop(message.toStdString())), shown);
}

void ShellTest::titleFromExecutablePath_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("title");

    // The title is the last path component up to its first dot. The first character keeps its case
    // and the others are lower-cased, so "CALCOLO.Mentale.v2" gives "Calcolo".
    QTest::addRow("plain") << QByteArray("/usr/bin/calcolo-mentale") << "calcolo-mentale";
    QTest::addRow("capitals and dots") << QByteArray("/opt/Drill/CALCOLO.Mentale.v2") << "Calcolo";
    QTest::addRow("first keeps its case") << QByteArray("/x/Calcolo") << "Calcolo";
    // Case folding works on the decoded UTF-8 characters, not on bytes.
    QTest::addRow("accented capitals")
        << QByteArray("/x/\303\211COLE\303\200") << "\u00c9cole\u00e0";
    // Only dots in the last component cut the name.
    QTest::addRow("dot in a folder only") << QByteArray("/home/a.b/DRILL") << "Drill";
    // A leading dot cuts everything, leaving an empty title.
    QTest::addRow("name starting with a dot") << QByteArray("/x/.hidden") << "";
    QTest::addRow("no folder") << QByteArray("Prog.exe") << "Prog";
    // 301 characters are cut to 255: "A" and then 254 lower-cased "b"s.
    QTest::addRow("cut at 255") << "/x/A" + QByteArray(300, 'B')
                                << "A" + QString(254, QLatin1Char('b'));
    // Each of the two bytes that are not UTF-8 becomes one U+FFFD, and the letters around them are
    // folded as usual.
    QTest::addRow("bytes that are no UTF-8")
        << QByteArray("/x/BAD\xff\xfeNAME") << "Bad\ufffd\ufffdname";
}

void ShellTest::titleFromExecutablePath()
{
    QFETCH(QByteArray, path);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitle::fromExecutablePath(path), title);
}

void ShellTest::aFailingHandlerShowsOneBox_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("shown");

    // Each exception kind shows its own message with a full stop added.
    QTest::addRow("conversion") << Failure([] {
        throw EConvertError("'abc' is not a valid integer value");
    }) << "'abc' is not a valid integer value.";
    QTest::addRow("division by zero")
        << Failure([] { throw EDivByZero("Division by zero"); }) << "Division by zero.";
    QTest::addRow("overflow") << Failure([] { throw EIntOverflow("Integer overflow"); })
                              << "Integer overflow.";
    QTest::addRow("anything else")
        << Failure([] { throw std::runtime_error("out of memory"); }) << "out of memory.";
    // A thrown value that is not an exception shows a fixed text.
    QTest::addRow("not even an exception") << Failure([] { throw 42; }) << "Unknown failure.";
}

void ShellTest::aFailingHandlerShowsOneBox()
{
    QFETCH(Failure, failure);
    QFETCH(QString, shown);

    // Each test builds its own Application and window, so no state passes from one row to the
    // next.
    Application application;
    Sandbox window(application);
    window.showAsMainWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Taken once the window is active, so only the activations that follow the failure are
    // compared.
    const int activationsBefore = window.activations;
    window.failure = failure;
    ErrorBoxWatcher boxes;

    Child::click(window.Throwing);
    // QTRY waits, because the box comes from the event loop after the click.
    QTRY_COMPARE(boxes.seen().size(), 1);

    const ErrorBoxWatcher::Seen& box = boxes.seen().front();
    QCOMPARE(box.text, shown);
    QCOMPARE(box.title, application.title());
    QCOMPARE(box.icon, QMessageBox::Critical);
    // The box must be application-modal, so it holds every window of the program.
    QVERIFY(box.applicationModal);
    // What the handler changed before it threw stays changed: the guard undoes nothing.
    QCOMPARE(window.Note->text(), QStringLiteral("changed before the failure"));

    QVERIFY(QTest::qWaitForWindowActive(&window));
    // A short wait so that any late activation would have been counted; closing the box must not
    // activate the window again.
    QTest::qWait(20);
    QCOMPARE(window.activations, activationsBefore);

    // The program still runs after the failure: a later click is handled once and opens no second
    // box.
    Child::click(window.Push);
    QCOMPARE(window.clicks, 1);
    QCOMPARE(boxes.seen().size(), 1);
}

void ShellTest::windowsTakeNoInputWhileTheBoxShows()
{
    Application application;
    Sandbox window(application);
    window.showAsMainWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.failure = [] { throw EDivByZero("Division by zero"); };
    ErrorBoxWatcher boxes;
    // The clicks are sent while the box shows, so they test what the windows do with input during
    // the box.
    boxes.whileShown([&window](QMessageBox&) {
        Child::click(window.Push);
        Child::click(window.Speed);
    });

    Child::click(window.Throwing);
    QTRY_COMPARE(boxes.seen().size(), 1);
    // Neither button's click got through while the box held the program.
    QCOMPARE(window.clicks, 0);
}

void ShellTest::typedTextInAMessageIsNeverMarkup()
{
    Application application;
    Sandbox window(application);
    window.showAsMainWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.failure = [] { throw EConvertError("'<b>%s</b>' is not a valid integer value"); };
    // Set to AutoText first, so only a value read from the box can make the check pass.
    Qt::TextFormat format = Qt::AutoText;
    ErrorBoxWatcher boxes;
    boxes.whileShown([&format](QMessageBox& box) { format = box.textFormat(); });

    Child::click(window.Throwing);
    QTRY_COMPARE(boxes.seen().size(), 1);
    // PlainText keeps the tags in the typed text from being drawn as markup. The message also
    // keeps "%s" as it is.
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(boxes.seen().front().text,
             QStringLiteral("'<b>%s</b>' is not a valid integer value."));
}

// QTEST_MAIN builds a QApplication, which the boxes and windows need.
QTEST_MAIN(ShellTest)
#include "ShellTest.moc"
