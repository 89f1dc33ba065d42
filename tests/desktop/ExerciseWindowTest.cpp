// The exercise window as Qt shows it: where it stands, its title, icons and
// font, where the keyboard focus and the selection are and the fields'
// colours after each step, typed and pasted text, and the program's end
// through Qt's event loop. What each handler shows, hides and sets is tested
// on the in-memory front end (tests/exercise).

#include "Child.h"
#include "Inspect.h"
#include "Program.h"

#include "desktop/EntryFieldWidget.h"
#include "desktop/LabelWidget.h"
#include "desktop/PushButtonWidget.h"
#include "desktop/SpeedButtonWidget.h"

#include <QApplication>
#include <QFontInfo>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

enum class Step
{
    Empty,
    FirstOperand,
    SecondOperand,
    Answer,
};

// Runs the program's event loop until the program ends by itself, or gives
// up after a while; true if it ended.
bool endsWhile(Program& program, const std::function<void()>& action)
{
    // The flag is captured by reference, which holds because both lambdas can only run inside the
    // exec() call below, while this function is still on the stack. The action is queued with no
    // delay, so it runs only once exec() has started the loop it is meant to end.
    bool gaveUp = false;
    QTimer::singleShot(0, &program.Formcen, action);
    // Five seconds later the guard ends the loop with status 1 and marks the wait as given up, so
    // a program that never ends makes the result false instead of hanging the test.
    QTimer::singleShot(5000, &program.Formcen, [&gaveUp] {
        gaveUp = true;
        QApplication::exit(1);
    });
    const int status = program.shell.frontEnd.exec();
    // A program that ends by itself with a nonzero status also counts as not ended, just as the
    // guard's exit does.
    return !gaveUp && status == 0;
}

// A purple background marks the field waiting for input and silver a confirmed one: after
// SpeedButton5, Edit1 turns silver and Edit2 purple.
const QColor kSilver(192, 192, 192);
const QColor kPurple(128, 0, 128);

} // namespace

class ExerciseWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsCentredWithItsTitleAndIconsAndEsciFocused();
    void theWindowFontIsTheFreeSansSerif();
    void keysThatEndTheProgramAtStart_data();
    void keysThatEndTheProgramAtStart();
    void closingTheWindowEndsTheProgramEvenWithTheResultWindowOpen();

    void eachOperationGuidesThroughBothOperands_data();
    void eachOperationGuidesThroughBothOperands();
    void cancellaClearsTheExerciseFromEveryStep_data();
    void cancellaClearsTheExerciseFromEveryStep();
    void anOperationButtonRestartsFromEveryStep_data();
    void anOperationButtonRestartsFromEveryStep();
    void confirmedFieldsStaySilverInTheNextExercise();
    void anyTextIsAcceptedAtBothConfirmations_data();
    void anyTextIsAcceptedAtBothConfirmations();

private:
    void reach(Step step);

    // init() builds a fresh Program before each test function and cleanup() destroys it, so no
    // focus, text or window state carries from one test into the next.
    std::unique_ptr<Program> m_program;
};

void ExerciseWindowTest::init()
{
    m_program = std::make_unique<Program>();
}

void ExerciseWindowTest::cleanup()
{
    m_program.reset();
}

// Each step builds on the one before: SpeedButton1 and "5" give the first operand, SpeedButton5
// and "7" the second, and SpeedButton6 and "12" the answer. The early returns stop at the
// requested step.
void ExerciseWindowTest::reach(Step step)
{
    FormcenWidget& window = m_program->Formcen;
    if (step == Step::Empty) {
        return;
    }
    Child::click(window.SpeedButton1);
    Child::type(&window, QStringLiteral("5"));
    if (step == Step::FirstOperand) {
        return;
    }
    Child::click(window.SpeedButton5);
    Child::type(&window, QStringLiteral("7"));
    if (step == Step::SecondOperand) {
        return;
    }
    // The answer is only typed; SpeedButton7 is never clicked here, so the result window stays
    // hidden unless a test clicks it afterwards.
    Child::click(window.SpeedButton6);
    Child::type(&window, QStringLiteral("12"));
}

void ExerciseWindowTest::startsCentredWithItsTitleAndIconsAndEsciFocused()
{
    FormcenWidget& window = m_program->Formcen;
    QCOMPARE(window.windowTitle(), QStringLiteral("Calcolo mentale"));
    QCOMPARE(QApplication::focusWidget(), window.Button1);
    QVERIFY(m_program->Formcan.isHidden());

    // Centred on the offscreen platform's 800 x 800 screen: (800 - 702) / 2, (800 - 375) / 2.
    QCOMPARE(window.screen()->geometry(), QRect(0, 0, 800, 800));
    // The vertical offset is truncated: (800 - 375) / 2 is 212.5, and the window stands at 212.
    QCOMPARE(window.frameGeometry(), QRect(49, 212, 702, 375));
    QCOMPARE(window.grab().toImage().pixelColor(690 - 4, 300), kPurple);

    for (const QWidget* each :
         {static_cast<QWidget*>(&window), static_cast<QWidget*>(&m_program->Formcan)}) {
        // Both the exercise and the result window must offer exactly one icon size, 32 by 32.
        QCOMPARE(each->windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    }
}

void ExerciseWindowTest::theWindowFontIsTheFreeSansSerif()
{
    const QFontInfo window(m_program->Formcen.Edit1->font());
    QCOMPARE(window.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(window.pixelSize(), 24);
    QVERIFY(window.bold());
    const QFontInfo prompt(m_program->Formcen.Label5->font());
    QCOMPARE(prompt.pixelSize(), 13);
    QVERIFY(prompt.bold() && prompt.italic());
}

void ExerciseWindowTest::keysThatEndTheProgramAtStart_data()
{
    QTest::addColumn<int>("key");
    QTest::addRow("Enter") << int(Qt::Key_Return);
    QTest::addRow("Space") << int(Qt::Key_Space);
}

void ExerciseWindowTest::keysThatEndTheProgramAtStart()
{
    QFETCH(int, key);
    // At start the ESCI button has the focus, so Enter or Space activates it, and the program must
    // end through the event loop.
    QVERIFY(endsWhile(*m_program, [this, key] { Child::press(&m_program->Formcen, key); }));
}

void ExerciseWindowTest::closingTheWindowEndsTheProgramEvenWithTheResultWindowOpen()
{
    reach(Step::Answer);
    Child::click(m_program->Formcen.SpeedButton7);
    QVERIFY(QTest::qWaitForWindowExposed(&m_program->Formcan));
    QVERIFY(endsWhile(*m_program, [this] { m_program->Formcen.close(); }));

    // The assignment builds the second Program before the first one is destroyed. The second run
    // shows that clicking ESCI ends the program too.
    m_program = std::make_unique<Program>();
    QVERIFY(endsWhile(*m_program, [this] { Child::click(m_program->Formcen.Button1); }));
}

// Each operation button, the operands typed with Qt's keys and confirmed with the mouse: the
// focus, the selection and the colours as Qt shows them.
void ExerciseWindowTest::eachOperationGuidesThroughBothOperands_data()
{
    QTest::addColumn<QString>("button");
    QTest::addRow("addition") << "SpeedButton1";
    QTest::addRow("subtraction") << "SpeedButton2";
    QTest::addRow("multiplication") << "SpeedButton3";
    QTest::addRow("division") << "SpeedButton4";
}

void ExerciseWindowTest::eachOperationGuidesThroughBothOperands()
{
    QFETCH(QString, button);
    FormcenWidget& window = m_program->Formcen;

    // The button is looked up by the name in the data row, so one body serves all four operations.
    Child::click(window.element<desktop::SpeedButtonWidget>(button.toStdString()));
    QVERIFY(window.Edit1->hasFocus());
    // The field's "0" is selected, so the typing below replaces it: "15" leaves the text "15", not
    // "015".
    QCOMPARE(window.Edit1->selectedText(), QStringLiteral("0"));
    QCOMPARE(Inspect::background(*window.Edit1), kPurple);

    Child::type(&window, QStringLiteral("15"));
    QCOMPARE(window.Edit1->text(), QStringLiteral("15"));
    Child::click(window.SpeedButton5);
    QCOMPARE(Inspect::background(*window.Edit1), kSilver);
    QCOMPARE(Inspect::background(*window.Edit2), kPurple);
    QVERIFY(window.Edit2->hasFocus());
    QCOMPARE(window.Edit2->selectedText(), QStringLiteral("0"));

    Child::type(&window, QStringLiteral("3"));
    Child::click(window.SpeedButton6);
    QCOMPARE(Inspect::background(*window.Edit2), kSilver);
    QVERIFY(window.Edit3->hasFocus());
    QCOMPARE(window.Edit3->selectedText(), QStringLiteral("0"));

    QCOMPARE(window.Edit1->text(), QStringLiteral("15"));
    QCOMPARE(window.Edit2->text(), QStringLiteral("3"));
}

void ExerciseWindowTest::cancellaClearsTheExerciseFromEveryStep_data()
{
    QTest::addColumn<Step>("step");
    QTest::addRow("empty") << Step::Empty;
    QTest::addRow("first operand") << Step::FirstOperand;
    QTest::addRow("second operand") << Step::SecondOperand;
    QTest::addRow("answer") << Step::Answer;
}

// The button clicked keeps Qt's focus, whatever the step.
void ExerciseWindowTest::cancellaClearsTheExerciseFromEveryStep()
{
    QFETCH(Step, step);
    FormcenWidget& window = m_program->Formcen;
    reach(step);

    // Button2 is clicked from each of the four steps; every field must return to "0" and the
    // result window must stay hidden, even after an answer was typed.
    Child::click(window.Button2);

    for (const desktop::EntryFieldWidget* field : {window.Edit1, window.Edit2, window.Edit3}) {
        QCOMPARE(field->text(), QStringLiteral("0"));
    }
    QVERIFY(window.Button2->hasFocus());
    QVERIFY(m_program->Formcan.isHidden());
}

void ExerciseWindowTest::anOperationButtonRestartsFromEveryStep_data()
{
    // The same four rows as the cancel test, so a restart is tried from every step.
    cancellaClearsTheExerciseFromEveryStep_data();
}

void ExerciseWindowTest::anOperationButtonRestartsFromEveryStep()
{
    QFETCH(Step, step);
    FormcenWidget& window = m_program->Formcen;
    reach(step);

    Child::click(window.SpeedButton4);

    QVERIFY(window.Edit1->hasFocus());
    QCOMPARE(window.Edit1->selectedText(), QStringLiteral("0"));

    // A second click from the state just restarted gives the same focus and selection, so
    // restarting can be repeated.
    Child::click(window.SpeedButton4);
    QVERIFY(window.Edit1->hasFocus());
    QCOMPARE(window.Edit1->selectedText(), QStringLiteral("0"));
}

void ExerciseWindowTest::confirmedFieldsStaySilverInTheNextExercise()
{
    FormcenWidget& window = m_program->Formcen;
    reach(Step::Answer);
    // A new exercise started after an answer leaves Edit1 silver, unlike a fresh program, where
    // the first operation turns Edit1 purple. Only the field now awaiting input, Edit3 after two
    // confirmations, is purple.
    Child::click(window.SpeedButton3);
    QCOMPARE(Inspect::background(*window.Edit1), kSilver);
    Child::click(window.SpeedButton5);
    QCOMPARE(Inspect::background(*window.Edit2), kSilver);
    QCOMPARE(Inspect::background(*window.Edit3), kPurple);
}

// Whatever Qt's entry fields hold reaches the handlers and stays as it was.
void ExerciseWindowTest::anyTextIsAcceptedAtBothConfirmations_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addRow("letters") << "abc";
    QTest::addRow("nothing") << "";
    // Twenty nines are larger than any 64-bit integer.
    QTest::addRow("too large") << "99999999999999999999";
    QTest::addRow("accented") << "perché";
    QTest::addRow("markup and format") << "<b>%s%n</b>";
    // Five thousand characters, all the digit 7.
    QTest::addRow("very long") << QString(5000, QLatin1Char('7'));
}

void ExerciseWindowTest::anyTextIsAcceptedAtBothConfirmations()
{
    QFETCH(QString, typed);
    FormcenWidget& window = m_program->Formcen;
    Child::click(window.SpeedButton2);
    // setText puts the text in directly, without key events, so even the empty string reaches the
    // confirmation exactly as given.
    window.Edit1->setText(typed);
    Child::click(window.SpeedButton5);
    window.Edit2->setText(typed);
    Child::click(window.SpeedButton6);

    QVERIFY(window.Edit3->isVisible());
    QCOMPARE(window.Edit1->text(), typed);
    QCOMPARE(window.Edit2->text(), typed);
    // Neither confirmation may show a message box, whatever the fields hold; only the answer is
    // judged.
    QVERIFY(m_program->boxes.seen().isEmpty());
}

QTEST_MAIN(ExerciseWindowTest)
#include "ExerciseWindowTest.moc"
