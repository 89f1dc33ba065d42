// The result window as Qt shows it: its title and place, where the keyboard
// focus, the caret and the selection are, what Qt's events bring (keys,
// a close box, a double click, the activation coming back after a box), the
// scroll bar and the pixels of a long answer, a window the child moved. The
// verdicts and what each handler shows, hides and keeps are tested on the
// in-memory front end (tests/result).

#include "Child.h"
#include "EventLoop.h"
#include "Program.h"

#include "desktop/ClientArea.h"
#include "desktop/EntryFieldWidget.h"
#include "desktop/LabelWidget.h"
#include "desktop/PushButtonWidget.h"
#include "desktop/SpeedButtonWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

const QString kPraise = QStringLiteral("BRAVISSIMO");
const QString kRight = QStringLiteral("è il risultato giusto !");

} // namespace

class ResultWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theRoadOfOneExercise();
    void anAnswerThatIsNoNumber_data();
    void anAnswerThatIsNoNumber();
    void noVerdictWhenTheFocusReturnsAfterTheErrorBox();
    void vaiTwiceJudgesTwice();

    void theButtonHidesTheWindowAndTheFocusGoesBack_data();
    void theButtonHidesTheWindowAndTheFocusGoesBack();
    void closingTheWindowOnlyHidesIt();
    void aLongAnswerBringsAScrollBar();
    void aPastedHugeAnswerIsCutAndShownWholeOnOneLine();
    void theWindowKeepsItsPlaceWhenMoved();

private:
    void verdict(const QString& headline, const QString& answer, const QString& sentence,
                 const QString& button, const QString& remainder);

    std::unique_ptr<Program> m_program;
};

void ResultWindowTest::init()
{
    m_program = std::make_unique<Program>();
}

void ResultWindowTest::cleanup()
{
    m_program.reset();
}

// The result window as the child sees it; an empty remainder means no remainder line.
void ResultWindowTest::verdict(const QString& headline, const QString& answer,
                               const QString& sentence, const QString& button,
                               const QString& remainder)
{
    const FormcanWidget& result = m_program->Formcan;
    QVERIFY(result.isVisible());
    QCOMPARE(result.Label1->isVisible() ? result.Label1->text() : QString(), headline);
    QCOMPARE(result.Label2->isVisible() ? result.Label2->text() : QString(), answer);
    QCOMPARE(result.Label3->isVisible() ? result.Label3->text() : QString(), sentence);
    QCOMPARE(result.Button1->text(), button);
    QCOMPARE(result.Label4->isVisible() ? result.Label4->text() : QString(), remainder);
}

void ResultWindowTest::theRoadOfOneExercise()
{
    m_program->exercise("SpeedButton1", "5", "7", "12");

    QTRY_VERIFY(m_program->Formcan.isActiveWindow());
    QCOMPARE(m_program->Formcan.windowTitle(), QStringLiteral("Risultato"));
    QCOMPARE(m_program->Formcan.frameGeometry().topLeft(), QPoint(200, 108));
    QCOMPARE(m_program->Formcan.frameGeometry().size(), QSize(544, 375));
    QCOMPARE(QApplication::focusWidget(), m_program->Formcan.Button1);
    QVERIFY(m_program->boxes.seen().isEmpty());

    Child::press(&m_program->Formcan, Qt::Key_Return);
    QVERIFY(m_program->Formcan.isHidden());
    QTRY_VERIFY(m_program->Formcen.isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), m_program->Formcen.Edit3);
}

void ResultWindowTest::anAnswerThatIsNoNumber_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");

    QTest::addRow("trailing blank") << "12 "
                                    << "'12 ' is not a valid integer value.";
    QTest::addRow("letters") << "abc"
                             << "'abc' is not a valid integer value.";
    QTest::addRow("ampersand") << "1&2"
                               << "'1&2' is not a valid integer value.";
    QTest::addRow("nothing") << ""
                             << "'' is not a valid integer value.";
    QTest::addRow("accented") << "è"
                              << "'è' is not a valid integer value.";
}

// After the box, Qt gives the activation and the focus back to the result window's button.
void ResultWindowTest::anAnswerThatIsNoNumber()
{
    QFETCH(QString, answer);
    QFETCH(QString, message);
    m_program->exercise("SpeedButton4", "7", "2", "3");
    QTRY_VERIFY(m_program->Formcan.isActiveWindow());

    Child::activate(&m_program->Formcen);
    Child::retype(m_program->Formcen.Edit3, answer);
    Child::click(m_program->Formcen.SpeedButton7);

    QCOMPARE(m_program->boxes.texts(), QStringList{message});
    QTRY_VERIFY(m_program->Formcan.isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), m_program->Formcan.Button1);
}

void ResultWindowTest::noVerdictWhenTheFocusReturnsAfterTheErrorBox()
{
    m_program->exercise("SpeedButton1", "5", "7", "x");
    QTRY_VERIFY(m_program->Formcan.isActiveWindow());
    QVERIFY(EventLoop::roundTrip());
    QCOMPARE(m_program->boxes.seen().size(), 1);
}

// A double click on "VAI": two clicks, two verdicts, and no third when Qt's events settle.
void ResultWindowTest::vaiTwiceJudgesTwice()
{
    m_program->exercise("SpeedButton1", "5", "7", "12");
    Child::activate(&m_program->Formcen);
    Child::retype(m_program->Formcen.Edit3, "oops");
    Child::doubleClick(m_program->Formcen.SpeedButton7);
    QTRY_COMPARE(m_program->boxes.seen().size(), 2);
    QVERIFY(EventLoop::roundTrip());
    QCOMPARE(m_program->boxes.seen().size(), 2);
}

void ResultWindowTest::theButtonHidesTheWindowAndTheFocusGoesBack_data()
{
    QTest::addColumn<QString>("how");
    QTest::addRow("mouse") << "mouse";
    QTest::addRow("Enter") << "enter";
    QTest::addRow("Space") << "space";
}

void ResultWindowTest::theButtonHidesTheWindowAndTheFocusGoesBack()
{
    QFETCH(QString, how);
    m_program->exercise("SpeedButton4", "7", "2", "3");
    QVERIFY(m_program->Formcan.isVisible());

    if (how == "mouse") {
        Child::click(m_program->Formcan.Button1);
    } else {
        Child::press(&m_program->Formcan, how == "enter" ? Qt::Key_Return : Qt::Key_Space);
    }

    QVERIFY(m_program->Formcan.isHidden());
    QTRY_VERIFY(m_program->Formcen.isActiveWindow());
    QVERIFY(m_program->Formcen.Edit3->hasFocus());
    QVERIFY2(!m_program->Formcen.Edit3->hasSelectedText(), "the text is not selected again");
    QCOMPARE(m_program->Formcen.Edit3->cursorPosition(), 1);
}

// Qt's close request hides the window and gives the focus back to the answer.
void ResultWindowTest::closingTheWindowOnlyHidesIt()
{
    m_program->exercise("SpeedButton4", "7", "2", "3");
    m_program->Formcan.close();

    QVERIFY(m_program->Formcan.isHidden());
    QTRY_VERIFY(m_program->Formcen.isActiveWindow());
    QVERIFY(m_program->Formcen.Edit3->hasFocus());

    Child::click(m_program->Formcen.SpeedButton7);
    QTRY_VERIFY(m_program->Formcan.isActiveWindow());
    QVERIFY(m_program->Formcan.Label4->isVisible());
}

void ResultWindowTest::aLongAnswerBringsAScrollBar()
{
    m_program->exercise("SpeedButton2", "-2147483647", "1", "-2147483648");
    auto* area = m_program->Formcan.findChild<desktop::ClientArea*>();
    QTRY_VERIFY(area->horizontalScrollBar()->isVisible());

    Child::activate(&m_program->Formcen);
    Child::retype(m_program->Formcen.Edit3, "5");
    Child::click(m_program->Formcen.SpeedButton7);
    QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
}

// An entry field keeps the first 32,767 characters of a longer paste; the
// answer label shows all of them in one row of digits 64 pixels high, the
// last digit too, and the window scrolls to reach it.
void ResultWindowTest::aPastedHugeAnswerIsCutAndShownWholeOnOneLine()
{
    const QString kept = QString(32766, QLatin1Char('0')) + QLatin1Char('7');
    QApplication::clipboard()->setText(kept + QString(1024 * 1024, QLatin1Char('9')));
    FormcenWidget& exercise = m_program->Formcen;
    Child::click(exercise.SpeedButton1);
    Child::type(&exercise, "3");
    Child::click(exercise.SpeedButton5);
    Child::type(&exercise, "4");
    Child::click(exercise.SpeedButton6);
    Child::press(&exercise, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(exercise.Edit3->text(), kept);
    Child::click(exercise.SpeedButton7);

    QTRY_VERIFY(m_program->Formcan.isActiveWindow());
    verdict(kPraise, kept, kRight, "ESCI", "");
    desktop::LabelWidget* answer = m_program->Formcan.Label2;
    QCOMPARE(answer->height(), 72);
    const QImage end = answer->grab(QRect(answer->width() - 100, 0, 100, 72)).toImage();
    bool lastDigitDrawn = false;
    for (int y = 0; y < end.height() && !lastDigitDrawn; ++y) {
        for (int x = 0; x < end.width() && !lastDigitDrawn; ++x) {
            lastDigitDrawn = end.pixelColor(x, y) == QColor(Qt::black);
        }
    }
    QVERIFY(lastDigitDrawn);
    auto* area = m_program->Formcan.findChild<desktop::ClientArea*>();
    QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
    QCOMPARE(area->horizontalScrollBar()->maximum(),
             answer->geometry().right() + 1 - area->viewport()->width());
}

void ResultWindowTest::theWindowKeepsItsPlaceWhenMoved()
{
    m_program->exercise("SpeedButton1", "5", "7", "12");
    m_program->Formcan.move(260, 150);
    Child::click(m_program->Formcan.Button1);
    Child::click(m_program->Formcen.SpeedButton7);
    QCOMPARE(m_program->Formcan.frameGeometry().topLeft(), QPoint(260, 150));
}

QTEST_MAIN(ResultWindowTest)
#include "ResultWindowTest.moc"
