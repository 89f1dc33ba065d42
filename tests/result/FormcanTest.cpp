// The drill end to end: "VAI" computes the expected result, the result
// window judges the answer each time the focus comes to it from the
// exercise window, and its button hides it again. On the in-memory front
// end: the verdicts, the remainders, the failures and their boxes, and
// what each window keeps.

#include "MemoryProgram.h"

#include <QTest>

#include <memory>
#include <utility>

namespace {

// The headlines and sentences of the result window for a right and a wrong answer, as verdict()
// expects them.
const QString kPraise = QStringLiteral("BRAVISSIMO");
const QString kWarning = QStringLiteral("ATTENZIONE");
const QString kRight = QStringLiteral("è il risultato giusto !");
const QString kWrong = QStringLiteral("non è corretto!");

// The in-memory front end reports boxes and their titles as std::string lists; turning them into a
// QStringList lets QCOMPARE match them against a literal list.
QStringList qt(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& text : texts) {
        list << QString::fromStdString(text);
    }
    return list;
}

} // namespace

// Each test slot gets a new MemoryProgram from init() and loses it in cleanup(), so windows,
// focus, boxes and positions never carry over from one test to the next.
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
    void theWindowKeepsItsPlaceWhenMoved();

private:
    void verdict(const QString& headline, const QString& answer, const QString& sentence,
                 const QString& button, const QString& remainder);
    // Reads the text whether or not the element is showing; verdict() checks showing() first
    // wherever a hidden line has to count as empty.
    QString text(const char* window, const char* element) const;
    // Whether the element is showing: its window shown and itself not hidden.
    bool showing(const char* window, const char* element) const;
    // The element with the focus in that window.
    QString focus(const char* window) const;
    int expectedResult() const;

    std::unique_ptr<MemoryProgram> m_program;
};

void FormcanTest::init()
{
    m_program = std::make_unique<MemoryProgram>();
}

void FormcanTest::cleanup()
{
    m_program.reset();
}

QString FormcanTest::text(const char* window, const char* element) const
{
    return QString::fromStdString(m_program->part(window, element).text);
}

bool FormcanTest::showing(const char* window, const char* element) const
{
    return m_program->shown(window) && m_program->part(window, element).visible;
}

QString FormcanTest::focus(const char* window) const
{
    return QString::fromStdString(m_program->focus(window));
}

// ExpectedResult is the value the last successful VAI stored in the exercise window's state.
// Failing VAIs and later judgements leave it unchanged, which several tests check.
int FormcanTest::expectedResult() const
{
    return m_program->drill.Formcen.view().state().ExpectedResult;
}

// The result window as the child sees it; an empty remainder means no remainder line.
void FormcanTest::verdict(const QString& headline, const QString& answer, const QString& sentence,
                          const QString& button, const QString& remainder)
{
    // Hidden labels read as empty, so an empty expected string passes for a hidden line. Button1's
    // caption is compared as it stands.
    QVERIFY(m_program->shown("Formcan"));
    QCOMPARE(showing("Formcan", "Label1") ? text("Formcan", "Label1") : QString(), headline);
    QCOMPARE(showing("Formcan", "Label2") ? text("Formcan", "Label2") : QString(), answer);
    QCOMPARE(showing("Formcan", "Label3") ? text("Formcan", "Label3") : QString(), sentence);
    QCOMPARE(text("Formcan", "Button1"), button);
    QCOMPARE(showing("Formcan", "Label4") ? text("Formcan", "Label4") : QString(), remainder);
}

void FormcanTest::theRoadOfOneExercise()
{
    // SpeedButton1 is the addition, as in verdicts_data(): 5 + 7 gives 12, so the answer 12 is
    // right.
    m_program->exercise("SpeedButton1", "5", "7", "12");

    QCOMPARE(expectedResult(), 12);
    QVERIFY(m_program->active("Formcan"));
    verdict(kPraise, "12", kRight, "ESCI", "");
    // (200, 108) is where the result window opens the first time;
    // theWindowKeepsItsPlaceWhenMoved() checks that a drag changes this for later showings.
    QCOMPARE(m_program->place("Formcan"), std::make_pair(200, 108));
    QCOMPARE(focus("Formcan"), QStringLiteral("Button1"));
    QVERIFY(m_program->boxes().empty());

    // Return presses Button1, which has the focus. The window hides, the exercise window comes
    // back active, and the answer stays in Edit3.
    m_program->press("Return");
    QVERIFY(!m_program->shown("Formcan"));
    QVERIFY(m_program->active("Formcen"));
    // SpeedButton7, the button clicked wherever a test runs VAI, is showing again.
    QVERIFY(showing("Formcen", "SpeedButton7"));
    QCOMPARE(text("Formcen", "Edit3"), QStringLiteral("12"));
}

void FormcanTest::verdicts_data()
{
    // SpeedButton1 to SpeedButton4 are addition, subtraction, multiplication and division.
    // expected is the value VAI must store, right tells whether the answer matches it, and
    // remainder is the line shown below, empty when there is none.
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
    // A remainder line comes only with a division answered rightly, even when the remainder is 0;
    // the wrong division row expects none.
    QTest::addRow("division right") << "SpeedButton4"
                                    << "7"
                                    << "2"
                                    << "3" << 3 << true << "ed il resto è: 1";
    QTest::addRow("division wrong") << "SpeedButton4"
                                    << "7"
                                    << "2"
                                    << "4" << 3 << false << "";
    // Division truncates toward zero and the remainder takes the dividend's sign: -7/2 is -3 rest
    // -1, 7/-2 is -3 rest 1, and -7/-2 is 3 rest -1.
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
    // Leading blanks in the answer are accepted, while anAnswerThatIsNoNumber() shows a trailing
    // blank is not; $C and 0x10 are hexadecimal 12 and 16.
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
    // The two ends of the 32-bit range are reached exactly; vaiFailures_data() goes one step past
    // each.
    QTest::addRow("largest sum") << "SpeedButton1"
                                 << "2147483646"
                                 << "1"
                                 << "2147483647" << 2147483647 << true << "";
    // -2147483648 is written as a long long and then narrowed, since 2147483648 alone does not fit
    // an int.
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

    m_program->exercise(operation.toStdString(), first.toStdString(), second.toStdString(),
                        answer.toStdString());

    // The stored result is compared before the window, so a failing row shows whether the
    // computation or the judgement went wrong.
    QCOMPARE(expectedResult(), expected);
    if (right) {
        verdict(kPraise, answer, kRight, "ESCI", remainder);
    } else {
        verdict(kWarning, answer, kWrong, "RIPROVA", remainder);
    }
    // A verdict, right or wrong, brings no box.
    QVERIFY(m_program->boxes().empty());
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
    // When both operands are bad, only the first is named, in the single box.
    QTest::addRow("both: the first is named") << "SpeedButton3"
                                              << "x y"
                                              << "?"
                                              << "'x y' is not a valid integer value.";
    QTest::addRow("first operand empty") << "SpeedButton2"
                                         << ""
                                         << "7"
                                         << "'' is not a valid integer value.";
    // An operand out of range fails as text that is no integer, while an overflowing result has a
    // message of its own.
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
    // -2147483648 / -1 would be 2147483648, one past the largest int.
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
    // 65536 × 65536 is 2^32, one past the unsigned 32-bit range and far past the signed one.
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
    // A right exercise first stores 12, and Button1 hides the result window. This lets the checks
    // below tell that the failing VAI neither changed the stored result nor showed the window.
    m_program->exercise("SpeedButton1", "5", "7", "12");
    m_program->click("Formcan", "Button1");
    QVERIFY(!m_program->shown("Formcan"));

    // Clicking the caption makes the exercise window active before its buttons and fields are
    // used.
    m_program->clickCaption("Formcen");
    m_program->click("Formcen", operation.toStdString());
    m_program->retype("Formcen", "Edit1", first.toStdString());
    m_program->click("Formcen", "SpeedButton5");
    m_program->retype("Formcen", "Edit2", second.toStdString());
    m_program->click("Formcen", "SpeedButton6");
    m_program->type("1");
    m_program->click("Formcen", "SpeedButton7");

    // Exactly one box appears, holding the message for the first failure only.
    QCOMPARE(qt(m_program->boxes()), QStringList{message});
    // Titled with the program's title: the file name of the in-memory front end's executable,
    // /usr/bin/calcolo-mentale.
    QCOMPARE(qt(m_program->boxTitles()), QStringList{"calcolo-mentale"});
    QCOMPARE(expectedResult(), 12);
    QVERIFY(!m_program->shown("Formcan"));
    QVERIFY(showing("Formcen", "SpeedButton7"));
    QVERIFY(m_program->active("Formcen"));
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
    // A right division first shows the praise and the remainder line, so the check below can see
    // them hidden by the failed judgement.
    m_program->exercise("SpeedButton4", "7", "2", "3");
    verdict(kPraise, "3", kRight, "ESCI", "ed il resto è: 1");

    m_program->clickCaption("Formcen");
    // Only the answer changes; the operands still give 3, so the failure comes from the answer
    // alone.
    m_program->retype("Formcen", "Edit3", answer.toStdString());
    m_program->click("Formcen", "SpeedButton7");

    QCOMPARE(qt(m_program->boxes()), QStringList{message});
    QVERIFY(m_program->active("Formcan"));
    // After a failed judgement only the answer shows: headline, sentence and remainder are hidden,
    // while the button keeps ESCI from the earlier verdict.
    verdict("", answer, "", "ESCI", "");
    QCOMPARE(focus("Formcan"), QStringLiteral("Button1"));
    QCOMPARE(expectedResult(), 3);
}

void FormcanTest::aFailingRemainderKeepsThePraise()
{
    // Edit2 becomes 0 without a new VAI, and the click on the result window judges again. The
    // answer 3 still matches the stored 3, but the remainder can no longer be worked out, so its
    // box comes and only the remainder line goes.
    m_program->exercise("SpeedButton4", "7", "2", "3");
    m_program->clickCaption("Formcen");
    m_program->retype("Formcen", "Edit2", "0");
    m_program->clickBackground("Formcan");

    QCOMPARE(qt(m_program->boxes()), QStringList{"Division by zero."});
    verdict(kPraise, "3", kRight, "ESCI", "");
    QVERIFY(m_program->shown("Formcan"));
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
    // 10 - 4 is 6, so the answer 5 is wrong. Changing it to 6 in the exercise window and coming
    // back to the result window in any of three ways must judge again, with no VAI.
    m_program->exercise("SpeedButton2", "10", "4", "5");
    verdict(kWarning, "5", kWrong, "RIPROVA", "");

    m_program->clickCaption("Formcen");
    m_program->retype("Formcen", "Edit3", "6");
    if (how == "background") {
        m_program->clickBackground("Formcan");
    } else if (how == "picture") {
        m_program->click("Formcan", "Image1");
    } else {
        m_program->clickCaption("Formcan");
    }

    QVERIFY(m_program->active("Formcan"));
    verdict(kPraise, "6", kRight, "ESCI", "");
    QCOMPARE(expectedResult(), 6);
    QVERIFY(m_program->boxes().empty());
}

void FormcanTest::noVerdictWhenTheProgramComesBackFromAnotherOne()
{
    m_program->exercise("SpeedButton1", "5", "7", "12");
    QVERIFY(m_program->active("Formcan"));
    // The answer is changed directly in the part, with no event, so only a new judgement could
    // show it.
    m_program->part("Formcen", "Edit3").text = "13";

    // The focus comes back from outside the program rather than from the exercise window, so the
    // praise for 12 must stay although Edit3 now reads 13.
    m_program->leaveAndReturn("Formcan");

    QVERIFY(m_program->active("Formcan"));
    verdict(kPraise, "12", kRight, "ESCI", "");
}

void FormcanTest::noVerdictWhenTheFocusReturnsAfterTheErrorBox()
{
    // The focus comes back to the result window after the box; a second judgement at that point
    // would show a second box, so exactly one is expected.
    m_program->exercise("SpeedButton1", "5", "7", "x");
    QVERIFY(m_program->active("Formcan"));
    QCOMPARE(qt(m_program->boxes()), QStringList{"'x' is not a valid integer value."});
}

void FormcanTest::vaiTwiceJudgesTwice()
{
    m_program->exercise("SpeedButton1", "5", "7", "12");
    m_program->clickCaption("Formcen");
    // 6 + 7 is now 13, so the old answer 12 is judged wrong.
    m_program->retype("Formcen", "Edit1", "6");
    m_program->click("Formcen", "SpeedButton7");
    QCOMPARE(expectedResult(), 13);
    verdict(kWarning, "12", kWrong, "RIPROVA", "");

    m_program->clickCaption("Formcen");
    m_program->retype("Formcen", "Edit3", "oops");
    // With a bad answer, each click on VAI judges again even while the result window is already
    // shown, and each judgement gives its own box.
    m_program->click("Formcen", "SpeedButton7");
    m_program->click("Formcen", "SpeedButton7");
    QCOMPARE(m_program->boxes().size(), std::size_t(2));
}

void FormcanTest::aClickOnTheButtonFromTheExerciseWindowJudgesThenHides()
{
    m_program->exercise("SpeedButton1", "5", "7", "13");
    m_program->clickCaption("Formcen");
    // The answer is corrected while the result window still says RIPROVA.
    m_program->retype("Formcen", "Edit3", "12");

    // The click first brings the result window to the front, which judges the new answer, and then
    // presses the button. The window hides with ESCI and the praise kept in its labels.
    m_program->click("Formcan", "Button1");

    QVERIFY(!m_program->shown("Formcan"));
    QCOMPARE(text("Formcan", "Button1"), QStringLiteral("ESCI"));
    QCOMPARE(text("Formcan", "Label1"), kPraise);
}

void FormcanTest::aFailingVerdictStopsTheClickThatActivatedTheWindow()
{
    m_program->exercise("SpeedButton1", "5", "7", "12");
    m_program->clickCaption("Formcen");
    m_program->retype("Formcen", "Edit3", "twelve");

    // The box of the failed judgement stops the click, so the button does not hide the window.
    m_program->click("Formcan", "Button1");

    QCOMPARE(qt(m_program->boxes()), QStringList{"'twelve' is not a valid integer value."});
    QVERIFY(m_program->shown("Formcan"));
    QVERIFY(m_program->active("Formcan"));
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
        m_program->click("Formcan", "Button1");
    } else {
        // Enter and Space press Button1, which has the focus after a verdict.
        m_program->press(how == "enter" ? "Return" : "Space");
    }

    QVERIFY(!m_program->shown("Formcan"));
    // Pressing the button also hides the remainder line, unlike closing the window.
    QVERIFY(!m_program->part("Formcan", "Label4").visible);
    QVERIFY(m_program->active("Formcen"));
    // The focus goes back to the answer field without selecting its text.
    QCOMPARE(focus("Formcen"), QStringLiteral("Edit3"));
    QVERIFY2(!m_program->part("Formcen", "Edit3").selected, "the text is not selected again");
}

void FormcanTest::closingTheWindowOnlyHidesIt()
{
    m_program->exercise("SpeedButton4", "7", "2", "3");
    // Closing is told apart from the button: the window hides, the program keeps running and the
    // remainder line stays, so the next VAI shows the same verdict.
    m_program->close("Formcan");

    QVERIFY(!m_program->shown("Formcan"));
    QVERIFY(!m_program->ended());
    QVERIFY2(m_program->part("Formcan", "Label4").visible,
             "closing is not the button: the remainder line stays");
    QVERIFY(m_program->active("Formcen"));
    QCOMPARE(focus("Formcen"), QStringLiteral("Edit3"));

    m_program->click("Formcen", "SpeedButton7");
    QVERIFY(m_program->active("Formcan"));
    verdict(kPraise, "3", kRight, "ESCI", "ed il resto è: 1");
}

void FormcanTest::theButtonNeverReadsChiudiOnceAVerdictIsGiven()
{
    // Before any exercise the button reads CHIUDI. After a verdict it reads RIPROVA for a wrong
    // answer and ESCI for a right one, and never CHIUDI again.
    QCOMPARE(text("Formcan", "Button1"), QStringLiteral("CHIUDI"));
    m_program->exercise("SpeedButton1", "1", "1", "3");
    QCOMPARE(text("Formcan", "Button1"), QStringLiteral("RIPROVA"));
    m_program->clickCaption("Formcen");
    m_program->retype("Formcen", "Edit3", "2");
    m_program->click("Formcen", "SpeedButton7");
    QCOMPARE(text("Formcan", "Button1"), QStringLiteral("ESCI"));
}

void FormcanTest::afterCancellaTheAnswerZeroIsJudged()
{
    // 3 - 3 stores 0. After Button2 on the exercise window the result window is still shown, and
    // clicking it judges the answer 0 against the stored 0.
    m_program->exercise("SpeedButton2", "3", "3", "0");
    m_program->clickCaption("Formcen");
    m_program->click("Formcen", "Button2");
    QVERIFY(m_program->shown("Formcan"));

    m_program->clickBackground("Formcan");

    verdict(kPraise, "0", kRight, "ESCI", "");
}

// Dragged by its caption, hidden and shown again: it opens where the child left it.
void FormcanTest::theWindowKeepsItsPlaceWhenMoved()
{
    m_program->exercise("SpeedButton1", "5", "7", "12");
    // The window is dragged from where it opened to (260, 150). After Button1 hides it and VAI
    // shows it again, it must be there and not at (200, 108).
    m_program->drag("Formcan", 260, 150);
    m_program->click("Formcan", "Button1");
    m_program->click("Formcen", "SpeedButton7");
    QVERIFY(m_program->shown("Formcan"));
    QCOMPARE(m_program->place("Formcan"), std::make_pair(260, 150));
}

// No QApplication is made, since the in-memory front end needs no windowing system.
QTEST_APPLESS_MAIN(FormcanTest)
#include "FormcanTest.moc"
