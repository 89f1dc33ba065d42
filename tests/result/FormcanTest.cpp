// The drill end to end: "VAI" computes the expected result, the result
// window judges the answer each time the focus comes to it from the
// exercise window, and its button hides it again.

#include "Child.h"
#include "EventLoop.h"
#include "Inspect.h"
#include "Program.h"

#include "desktop/ClientArea.h"
#include "desktop/EntryField.h"
#include "desktop/Label.h"
#include "desktop/PictureBox.h"
#include "desktop/PushButton.h"
#include "desktop/SpeedButton.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

const QString kPraise = QStringLiteral("BRAVISSIMO");
const QString kWarning = QStringLiteral("ATTENZIONE");
const QString kRight = QStringLiteral("è il risultato giusto !");
const QString kWrong = QStringLiteral("non è corretto!");

} // namespace

class FormcanTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theRoadOfOneExercise();
    void verdicts_data();
    void verdicts();
    void vaiFailures_data();
    void vaiFailures();
    void anAnswerThatIsNoNumber_data();
    void anAnswerThatIsNoNumber();
    void aFailingRemainderKeepsThePraise();

    void judgesAgainWhenTheChildComesBack_data();
    void judgesAgainWhenTheChildComesBack();
    void noVerdictWhenTheProgramComesBackFromAnotherOne();
    void noVerdictWhenTheFocusReturnsAfterTheErrorBox();
    void vaiTwiceJudgesTwice();
    void aClickOnTheButtonFromTheExerciseWindowJudgesThenHides();
    void aFailingVerdictStopsTheClickThatActivatedTheWindow();

    void theButtonHidesTheWindowAndTheFocusGoesBack_data();
    void theButtonHidesTheWindowAndTheFocusGoesBack();
    void closingTheWindowOnlyHidesIt();
    void theButtonNeverReadsChiudiOnceAVerdictIsGiven();
    void afterCancellaTheAnswerZeroIsJudged();
    void aLongAnswerBringsAScrollBar();
    void aPastedHugeAnswerIsCutAndShownWholeOnOneLine();
    void theWindowKeepsItsPlaceWhenMoved();

private:
    void verdict(const QString& headline, const QString& answer, const QString& sentence,
                 const QString& button, const QString& remainder);

    std::unique_ptr<Program> m_program;
};

void FormcanTest::init()
{
    m_program = std::make_unique<Program>();
}

void FormcanTest::cleanup()
{
    m_program.reset();
}

// The result window as the child sees it; an empty remainder means no remainder line.
void FormcanTest::verdict(const QString& headline, const QString& answer, const QString& sentence,
                          const QString& button, const QString& remainder)
{
    const FormcanWidget& result = m_program->Formcan;
    QVERIFY(result.isVisible());
    QCOMPARE(result.Label1->isVisible() ? result.Label1->text() : QString(), headline);
    QCOMPARE(result.Label2->isVisible() ? result.Label2->text() : QString(), answer);
    QCOMPARE(result.Label3->isVisible() ? result.Label3->text() : QString(), sentence);
    QCOMPARE(result.Button1->text(), button);
    QCOMPARE(result.Label4->isVisible() ? result.Label4->text() : QString(), remainder);
}

void FormcanTest::theRoadOfOneExercise()
{
    m_program->exercise("SpeedButton1", "5", "7", "12");

    QCOMPARE(m_program->Formcen.state().ExpectedResult, 12);
    QTRY_VERIFY(m_program->Formcan.isActiveWindow());
    verdict(kPraise, "12", kRight, "ESCI", "");
    QCOMPARE(m_program->Formcan.windowTitle(), QStringLiteral("Risultato"));
    QCOMPARE(m_program->Formcan.frameGeometry().topLeft(), QPoint(200, 108));
    QCOMPARE(m_program->Formcan.frameGeometry().size(), QSize(544, 375));
    QCOMPARE(QApplication::focusWidget(), m_program->Formcan.Button1);
    QVERIFY(m_program->boxes.seen().isEmpty());

    Child::press(&m_program->Formcan, Qt::Key_Return);
    QVERIFY(m_program->Formcan.isHidden());
    QTRY_VERIFY(m_program->Formcen.isActiveWindow());
    QVERIFY(m_program->Formcen.SpeedButton7->isVisible());
    QCOMPARE(m_program->Formcen.Edit3->text(), QStringLiteral("12"));
}

void FormcanTest::verdicts_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("remainder");

    QTest::addRow("addition right") << "SpeedButton1"
                                    << "5"
                                    << "7"
                                    << "12" << 12 << true << "";
    QTest::addRow("addition wrong") << "SpeedButton1"
                                    << "5"
                                    << "7"
                                    << "13" << 12 << false << "";
    QTest::addRow("subtraction right") << "SpeedButton2"
                                       << "5"
                                       << "7"
                                       << "-2" << -2 << true << "";
    QTest::addRow("subtraction wrong") << "SpeedButton2"
                                       << "5"
                                       << "7"
                                       << "2" << -2 << false << "";
    QTest::addRow("multiplication right") << "SpeedButton3"
                                          << "6"
                                          << "7"
                                          << "42" << 42 << true << "";
    QTest::addRow("multiplication wrong") << "SpeedButton3"
                                          << "6"
                                          << "7"
                                          << "48" << 42 << false << "";
    QTest::addRow("division right") << "SpeedButton4"
                                    << "7"
                                    << "2"
                                    << "3" << 3 << true << "ed il resto è: 1";
    QTest::addRow("division wrong") << "SpeedButton4"
                                    << "7"
                                    << "2"
                                    << "4" << 3 << false << "";
    QTest::addRow("division, negative dividend") << "SpeedButton4"
                                                 << "-7"
                                                 << "2"
                                                 << "-3" << -3 << true << "ed il resto è: -1";
    QTest::addRow("division, negative divisor") << "SpeedButton4"
                                                << "7"
                                                << "-2"
                                                << "-3" << -3 << true << "ed il resto è: 1";
    QTest::addRow("division, both negative") << "SpeedButton4"
                                             << "-7"
                                             << "-2"
                                             << "3" << 3 << true << "ed il resto è: -1";
    QTest::addRow("division without remainder") << "SpeedButton4"
                                                << "12"
                                                << "4"
                                                << "3" << 3 << true << "ed il resto è: 0";
    QTest::addRow("answer with leading blanks") << "SpeedButton1"
                                                << "5"
                                                << "7"
                                                << "  12" << 12 << true << "";
    QTest::addRow("answer in hexadecimal") << "SpeedButton1"
                                           << "5"
                                           << "7"
                                           << "$C" << 12 << true << "";
    QTest::addRow("operand in hexadecimal") << "SpeedButton1"
                                            << "0x10"
                                            << "1"
                                            << "17" << 17 << true << "";
    QTest::addRow("largest sum") << "SpeedButton1"
                                 << "2147483646"
                                 << "1"
                                 << "2147483647" << 2147483647 << true << "";
    QTest::addRow("smallest difference") << "SpeedButton2"
                                         << "-2147483647"
                                         << "1"
                                         << "-2147483648" << int(-2147483648LL) << true << "";
}

void FormcanTest::verdicts()
{
    QFETCH(QString, operation);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, answer);
    QFETCH(int, expected);
    QFETCH(bool, right);
    QFETCH(QString, remainder);

    m_program->exercise(operation, first, second, answer);

    QCOMPARE(m_program->Formcen.state().ExpectedResult, expected);
    if (right) {
        verdict(kPraise, answer, kRight, "ESCI", remainder);
    } else {
        verdict(kWarning, answer, kWrong, "RIPROVA", remainder);
    }
    QVERIFY(m_program->boxes.seen().isEmpty());
}

void FormcanTest::vaiFailures_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("message");

    QTest::addRow("first operand is no number") << "SpeedButton1"
                                                << "abc"
                                                << "7"
                                                << "'abc' is not a valid integer value.";
    QTest::addRow("second operand is no number") << "SpeedButton1"
                                                 << "5"
                                                 << "7 "
                                                 << "'7 ' is not a valid integer value.";
    QTest::addRow("both: the first is named") << "SpeedButton3"
                                              << "x y"
                                              << "?"
                                              << "'x y' is not a valid integer value.";
    QTest::addRow("first operand empty") << "SpeedButton2"
                                         << ""
                                         << "7"
                                         << "'' is not a valid integer value.";
    QTest::addRow("out of range") << "SpeedButton1"
                                  << "2147483648"
                                  << "1"
                                  << "'2147483648' is not a valid integer value.";
    QTest::addRow("percent sign") << "SpeedButton1"
                                  << "50%"
                                  << "1"
                                  << "'50%' is not a valid integer value.";
    QTest::addRow("division by zero") << "SpeedButton4"
                                      << "5"
                                      << "0"
                                      << "Division by zero.";
    QTest::addRow("quotient too large") << "SpeedButton4"
                                        << "-2147483648"
                                        << "-1"
                                        << "Integer overflow.";
    QTest::addRow("sum too large") << "SpeedButton1"
                                   << "2147483647"
                                   << "1"
                                   << "Integer overflow.";
    QTest::addRow("difference too small") << "SpeedButton2"
                                          << "-2147483648"
                                          << "1"
                                          << "Integer overflow.";
    QTest::addRow("product too large") << "SpeedButton3"
                                       << "65536"
                                       << "65536"
                                       << "Integer overflow.";
}

void FormcanTest::vaiFailures()
{
    QFETCH(QString, operation);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, message);
    m_program->exercise("SpeedButton1", "5", "7", "12");
    Child::click(m_program->Formcan.Button1);
    QVERIFY(m_program->Formcan.isHidden());

    FormcenWidget& window = m_program->Formcen;
    Child::activate(&window);
    Child::click(window.element<desktop::SpeedButton>(operation.toStdString()));
    window.Edit1->setText(first);
    Child::click(window.SpeedButton5);
    window.Edit2->setText(second);
    Child::click(window.SpeedButton6);
    Child::type(&window, QStringLiteral("1"));
    Child::click(window.SpeedButton7);

    QCOMPARE(m_program->boxes.texts(), QStringList{message});
    QCOMPARE(m_program->boxes.seen().front().title,
             QString::fromStdString(m_program->application.title()));
    QCOMPARE(window.state().ExpectedResult, 12);
    QVERIFY(m_program->Formcan.isHidden());
    QVERIFY(window.SpeedButton7->isVisible());
    QTRY_VERIFY(window.isActiveWindow());
}

void FormcanTest::anAnswerThatIsNoNumber_data()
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

void FormcanTest::anAnswerThatIsNoNumber()
{
    QFETCH(QString, answer);
    QFETCH(QString, message);
    m_program->exercise("SpeedButton4", "7", "2", "3");
    verdict(kPraise, "3", kRight, "ESCI", "ed il resto è: 1");

    Child::activate(&m_program->Formcen);
    Child::retype(m_program->Formcen.Edit3, answer);
    Child::click(m_program->Formcen.SpeedButton7);

    QCOMPARE(m_program->boxes.texts(), QStringList{message});
    QTRY_VERIFY(m_program->Formcan.isActiveWindow());
    verdict("", answer, "", "ESCI", "");
    QCOMPARE(QApplication::focusWidget(), m_program->Formcan.Button1);
    QCOMPARE(m_program->Formcen.state().ExpectedResult, 3);
}

void FormcanTest::aFailingRemainderKeepsThePraise()
{
    m_program->exercise("SpeedButton4", "7", "2", "3");
    Child::activate(&m_program->Formcen);
    Child::retype(m_program->Formcen.Edit2, "0");
    Child::click(m_program->Formcan.surface(), QPoint(500, 20));

    QCOMPARE(m_program->boxes.texts(), QStringList{"Division by zero."});
    verdict(kPraise, "3", kRight, "ESCI", "");
    QVERIFY(m_program->Formcan.isVisible());
}

void FormcanTest::judgesAgainWhenTheChildComesBack_data()
{
    QTest::addColumn<QString>("how");
    QTest::addRow("click on the background") << "background";
    QTest::addRow("click on the picture") << "picture";
    QTest::addRow("click on the caption") << "caption";
}

void FormcanTest::judgesAgainWhenTheChildComesBack()
{
    QFETCH(QString, how);
    m_program->exercise("SpeedButton2", "10", "4", "5");
    verdict(kWarning, "5", kWrong, "RIPROVA", "");

    Child::activate(&m_program->Formcen);
    Child::retype(m_program->Formcen.Edit3, "6");
    FormcanWidget& result = m_program->Formcan;
    if (how == "background") {
        Child::click(result.surface(), QPoint(500, 20));
    } else if (how == "picture") {
        Child::click(result.Image1);
    } else {
        Child::activate(&result);
    }

    QTRY_VERIFY(result.isActiveWindow());
    verdict(kPraise, "6", kRight, "ESCI", "");
    QCOMPARE(m_program->Formcen.state().ExpectedResult, 6);
    QVERIFY(m_program->boxes.seen().isEmpty());
}

void FormcanTest::noVerdictWhenTheProgramComesBackFromAnotherOne()
{
    m_program->exercise("SpeedButton1", "5", "7", "12");
    QTRY_VERIFY(m_program->Formcan.isActiveWindow());
    m_program->Formcen.Edit3->setText(QStringLiteral("13"));

    Child::leaveAndComeBackTo(&m_program->Formcan);

    verdict(kPraise, "12", kRight, "ESCI", "");
}

void FormcanTest::noVerdictWhenTheFocusReturnsAfterTheErrorBox()
{
    m_program->exercise("SpeedButton1", "5", "7", "x");
    QTRY_VERIFY(m_program->Formcan.isActiveWindow());
    QVERIFY(EventLoop::roundTrip());
    QCOMPARE(m_program->boxes.seen().size(), 1);
}

void FormcanTest::vaiTwiceJudgesTwice()
{
    m_program->exercise("SpeedButton1", "5", "7", "12");
    Child::activate(&m_program->Formcen);
    Child::retype(m_program->Formcen.Edit1, "6");
    Child::click(m_program->Formcen.SpeedButton7);
    QCOMPARE(m_program->Formcen.state().ExpectedResult, 13);
    verdict(kWarning, "12", kWrong, "RIPROVA", "");

    Child::activate(&m_program->Formcen);
    Child::retype(m_program->Formcen.Edit3, "oops");
    Child::doubleClick(m_program->Formcen.SpeedButton7);
    QTRY_COMPARE(m_program->boxes.seen().size(), 2);
    QVERIFY(EventLoop::roundTrip());
    QCOMPARE(m_program->boxes.seen().size(), 2);
}

void FormcanTest::aClickOnTheButtonFromTheExerciseWindowJudgesThenHides()
{
    m_program->exercise("SpeedButton1", "5", "7", "13");
    Child::activate(&m_program->Formcen);
    Child::retype(m_program->Formcen.Edit3, "12");

    Child::click(m_program->Formcan.Button1);

    QVERIFY(m_program->Formcan.isHidden());
    QCOMPARE(m_program->Formcan.Button1->text(), QStringLiteral("ESCI"));
    QCOMPARE(m_program->Formcan.Label1->text(), kPraise);
}

void FormcanTest::aFailingVerdictStopsTheClickThatActivatedTheWindow()
{
    m_program->exercise("SpeedButton1", "5", "7", "12");
    Child::activate(&m_program->Formcen);
    Child::retype(m_program->Formcen.Edit3, "twelve");

    Child::click(m_program->Formcan.Button1);

    QCOMPARE(m_program->boxes.texts(), QStringList{"'twelve' is not a valid integer value."});
    QVERIFY(m_program->Formcan.isVisible());
    QTRY_VERIFY(m_program->Formcan.isActiveWindow());
    verdict("", "twelve", "", "ESCI", "");
}

void FormcanTest::theButtonHidesTheWindowAndTheFocusGoesBack_data()
{
    QTest::addColumn<QString>("how");
    QTest::addRow("mouse") << "mouse";
    QTest::addRow("Enter") << "enter";
    QTest::addRow("Space") << "space";
}

void FormcanTest::theButtonHidesTheWindowAndTheFocusGoesBack()
{
    QFETCH(QString, how);
    m_program->exercise("SpeedButton4", "7", "2", "3");
    verdict(kPraise, "3", kRight, "ESCI", "ed il resto è: 1");

    if (how == "mouse") {
        Child::click(m_program->Formcan.Button1);
    } else {
        Child::press(&m_program->Formcan, how == "enter" ? Qt::Key_Return : Qt::Key_Space);
    }

    QVERIFY(m_program->Formcan.isHidden());
    QVERIFY(m_program->Formcan.Label4->isHidden());
    QTRY_VERIFY(m_program->Formcen.isActiveWindow());
    QVERIFY(m_program->Formcen.Edit3->hasFocus());
    QVERIFY2(!m_program->Formcen.Edit3->hasSelectedText(), "the text is not selected again");
    QCOMPARE(m_program->Formcen.Edit3->cursorPosition(), 1);
}

void FormcanTest::closingTheWindowOnlyHidesIt()
{
    m_program->exercise("SpeedButton4", "7", "2", "3");
    m_program->Formcan.close();

    QVERIFY(m_program->Formcan.isHidden());
    QVERIFY2(!m_program->Formcan.Label4->isHidden(),
             "closing is not the button: the remainder line stays");
    QTRY_VERIFY(m_program->Formcen.isActiveWindow());
    QVERIFY(m_program->Formcen.Edit3->hasFocus());

    Child::click(m_program->Formcen.SpeedButton7);
    QTRY_VERIFY(m_program->Formcan.isActiveWindow());
    verdict(kPraise, "3", kRight, "ESCI", "ed il resto è: 1");
}

void FormcanTest::theButtonNeverReadsChiudiOnceAVerdictIsGiven()
{
    QCOMPARE(m_program->Formcan.Button1->text(), QStringLiteral("CHIUDI"));
    m_program->exercise("SpeedButton1", "1", "1", "3");
    QCOMPARE(m_program->Formcan.Button1->text(), QStringLiteral("RIPROVA"));
    Child::activate(&m_program->Formcen);
    Child::retype(m_program->Formcen.Edit3, "2");
    Child::click(m_program->Formcen.SpeedButton7);
    QCOMPARE(m_program->Formcan.Button1->text(), QStringLiteral("ESCI"));
}

void FormcanTest::afterCancellaTheAnswerZeroIsJudged()
{
    m_program->exercise("SpeedButton2", "3", "3", "0");
    Child::activate(&m_program->Formcen);
    Child::click(m_program->Formcen.Button2);
    QVERIFY(m_program->Formcan.isVisible());

    Child::click(m_program->Formcan.surface(), QPoint(500, 20));

    verdict(kPraise, "0", kRight, "ESCI", "");
}

void FormcanTest::aLongAnswerBringsAScrollBar()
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
void FormcanTest::aPastedHugeAnswerIsCutAndShownWholeOnOneLine()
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
    desktop::Label* answer = m_program->Formcan.Label2;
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

void FormcanTest::theWindowKeepsItsPlaceWhenMoved()
{
    m_program->exercise("SpeedButton1", "5", "7", "12");
    m_program->Formcan.move(260, 150);
    Child::click(m_program->Formcan.Button1);
    Child::click(m_program->Formcen.SpeedButton7);
    QCOMPARE(m_program->Formcan.frameGeometry().topLeft(), QPoint(260, 150));
}

QTEST_MAIN(FormcanTest)
#include "FormcanTest.moc"
