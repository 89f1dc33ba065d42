// The exercise window as the child uses it: choosing an operation and
// entering the operands step by step, "Cancella" and "ESCI".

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

const QStringList kFixed{"Button1",      "Button2",      "Image1",      "Image2", "Labdi",
                         "Label1",       "Label2",       "Label3",      "Label4", "SpeedButton1",
                         "SpeedButton2", "SpeedButton3", "SpeedButton4"};

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

QStringList visibleAt(Step step)
{
    switch (step) {
    case Step::Empty:
        return sorted(kFixed);
    case Step::FirstOperand:
        return sorted(kFixed + QStringList{"Label5", "Label6", "Edit1", "SpeedButton5"});
    case Step::SecondOperand:
        return sorted(kFixed + QStringList{"Label5", "Label6", "Edit1", "Label7", "Label8", "Edit2",
                                           "SpeedButton6"});
    case Step::Answer:
        return sorted(kFixed + QStringList{"Label5", "Label6", "Edit1", "Label7", "Label8", "Edit2",
                                           "Label9", "Label10", "Label11", "Edit3",
                                           "SpeedButton7"});
    }
    return {};
}

// Runs the program's event loop until the program ends by itself, or gives
// up after a while; true if it ended.
bool endsWhile(Program& program, const std::function<void()>& action)
{
    bool gaveUp = false;
    QTimer::singleShot(0, &program.Formcen, action);
    QTimer::singleShot(5000, &program.Formcen, [&gaveUp] {
        gaveUp = true;
        QApplication::exit(1);
    });
    const int status = program.shell.frontEnd.exec();
    return !gaveUp && status == 0;
}

const QColor kSilver(192, 192, 192);
const QColor kPurple(128, 0, 128);

} // namespace

class FormcenTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsCentredWithOnlyTheFixedElementsAndEsciFocused();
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

    std::unique_ptr<Program> m_program;
};

void FormcenTest::init()
{
    m_program = std::make_unique<Program>();
}

void FormcenTest::cleanup()
{
    m_program.reset();
}

void FormcenTest::reach(Step step)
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
    Child::click(window.SpeedButton6);
    Child::type(&window, QStringLiteral("12"));
}

void FormcenTest::startsCentredWithOnlyTheFixedElementsAndEsciFocused()
{
    FormcenWidget& window = m_program->Formcen;
    QCOMPARE(window.windowTitle(), QStringLiteral("Calcolo mentale"));
    QCOMPARE(Inspect::visibleElements(window), visibleAt(Step::Empty));
    QCOMPARE(QApplication::focusWidget(), window.Button1);
    QVERIFY(m_program->Formcan.isHidden());
    QVERIFY(window.state().OperationSign.isEmpty());
    QCOMPARE(window.state().ExpectedResult, 0);

    // Centred on the offscreen platform's 800 x 800 screen: (800 - 702) / 2, (800 - 375) / 2.
    QCOMPARE(window.screen()->geometry(), QRect(0, 0, 800, 800));
    QCOMPARE(window.frameGeometry(), QRect(49, 212, 702, 375));
    QCOMPARE(window.grab().toImage().pixelColor(690 - 4, 300), kPurple);

    for (const QWidget* each :
         {static_cast<QWidget*>(&window), static_cast<QWidget*>(&m_program->Formcan)}) {
        QCOMPARE(each->windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    }
}

void FormcenTest::theWindowFontIsTheFreeSansSerif()
{
    const QFontInfo window(m_program->Formcen.Edit1->font());
    QCOMPARE(window.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(window.pixelSize(), 24);
    QVERIFY(window.bold());
    const QFontInfo prompt(m_program->Formcen.Label5->font());
    QCOMPARE(prompt.pixelSize(), 13);
    QVERIFY(prompt.bold() && prompt.italic());
}

void FormcenTest::keysThatEndTheProgramAtStart_data()
{
    QTest::addColumn<int>("key");
    QTest::addRow("Enter") << int(Qt::Key_Return);
    QTest::addRow("Space") << int(Qt::Key_Space);
}

void FormcenTest::keysThatEndTheProgramAtStart()
{
    QFETCH(int, key);
    QVERIFY(endsWhile(*m_program, [this, key] { Child::press(&m_program->Formcen, key); }));
}

void FormcenTest::closingTheWindowEndsTheProgramEvenWithTheResultWindowOpen()
{
    reach(Step::Answer);
    Child::click(m_program->Formcen.SpeedButton7);
    QVERIFY(QTest::qWaitForWindowExposed(&m_program->Formcan));
    QVERIFY(endsWhile(*m_program, [this] { m_program->Formcen.close(); }));

    m_program = std::make_unique<Program>();
    QVERIFY(endsWhile(*m_program, [this] { Child::click(m_program->Formcen.Button1); }));
}

void FormcenTest::eachOperationGuidesThroughBothOperands_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("firstPrompt");
    QTest::addColumn<QString>("secondPrompt");

    QTest::addRow("addition") << "SpeedButton1"
                              << "+"
                              << "sai dirmi il risultato della seguente addizione?"
                              << "inserire il primo addendo:"
                              << "inserire il secondo addendo";
    QTest::addRow("subtraction") << "SpeedButton2"
                                 << "-"
                                 << "sai dirmi il risultato della seguente sottrazione?"
                                 << "inserire il minuendo:"
                                 << "inserire il sottraendo";
    QTest::addRow("multiplication") << "SpeedButton3"
                                    << "x"
                                    << "sai dirmi il risultato della seguente moltiplicazione?"
                                    << "inserire il primo fattore:"
                                    << "inserire il secondo fattore";
    QTest::addRow("division") << "SpeedButton4"
                              << ":"
                              << "sai dirmi il risultato della seguente divisione?"
                              << "inserire il dividendo:"
                              << "inserire il divisore";
}

void FormcenTest::eachOperationGuidesThroughBothOperands()
{
    QFETCH(QString, button);
    QFETCH(QString, sign);
    QFETCH(QString, question);
    QFETCH(QString, firstPrompt);
    QFETCH(QString, secondPrompt);
    FormcenWidget& window = m_program->Formcen;

    Child::click(window.element<desktop::SpeedButtonWidget>(button.toStdString()));
    QCOMPARE(Inspect::visibleElements(window), visibleAt(Step::FirstOperand));
    QCOMPARE(window.state().OperationSign, sign);
    QCOMPARE(window.Label5->text(), question);
    QCOMPARE(window.Label6->text(), firstPrompt);
    QVERIFY(window.Edit1->hasFocus());
    QCOMPARE(window.Edit1->selectedText(), QStringLiteral("0"));
    QCOMPARE(Inspect::background(*window.Edit1), kPurple);

    Child::type(&window, QStringLiteral("15"));
    QCOMPARE(window.Edit1->text(), QStringLiteral("15"));
    Child::click(window.SpeedButton5);
    QCOMPARE(Inspect::visibleElements(window), visibleAt(Step::SecondOperand));
    QCOMPARE(window.Label7->text(), sign);
    QCOMPARE(window.Label8->text(), secondPrompt);
    QCOMPARE(Inspect::background(*window.Edit1), kSilver);
    QCOMPARE(Inspect::background(*window.Edit2), kPurple);
    QVERIFY(window.Edit2->hasFocus());
    QCOMPARE(window.Edit2->selectedText(), QStringLiteral("0"));

    Child::type(&window, QStringLiteral("3"));
    Child::click(window.SpeedButton6);
    QCOMPARE(Inspect::visibleElements(window), visibleAt(Step::Answer));
    QCOMPARE(window.Label9->text(), QStringLiteral("="));
    QCOMPARE(window.Label10->text(), QStringLiteral("qual è il risultato?"));
    QCOMPARE(window.Label11->text(), QStringLiteral("_______"));
    QCOMPARE(Inspect::background(*window.Edit2), kSilver);
    QVERIFY(window.Edit3->hasFocus());
    QCOMPARE(window.Edit3->selectedText(), QStringLiteral("0"));

    QCOMPARE(window.Edit1->text(), QStringLiteral("15"));
    QCOMPARE(window.Edit2->text(), QStringLiteral("3"));
    QCOMPARE(window.state().ExpectedResult, 0);
}

void FormcenTest::cancellaClearsTheExerciseFromEveryStep_data()
{
    QTest::addColumn<Step>("step");
    QTest::addRow("empty") << Step::Empty;
    QTest::addRow("first operand") << Step::FirstOperand;
    QTest::addRow("second operand") << Step::SecondOperand;
    QTest::addRow("answer") << Step::Answer;
}

void FormcenTest::cancellaClearsTheExerciseFromEveryStep()
{
    QFETCH(Step, step);
    FormcenWidget& window = m_program->Formcen;
    reach(step);
    const QString sign = window.state().OperationSign;

    Child::click(window.Button2);

    QCOMPARE(Inspect::visibleElements(window), visibleAt(Step::Empty));
    for (const desktop::EntryFieldWidget* field : {window.Edit1, window.Edit2, window.Edit3}) {
        QCOMPARE(field->text(), QStringLiteral("0"));
    }
    QCOMPARE(window.state().OperationSign, sign);
    QCOMPARE(window.state().ExpectedResult, 0);
    QVERIFY(window.Button2->hasFocus());
    QVERIFY(m_program->Formcan.isHidden());
}

void FormcenTest::anOperationButtonRestartsFromEveryStep_data()
{
    cancellaClearsTheExerciseFromEveryStep_data();
}

void FormcenTest::anOperationButtonRestartsFromEveryStep()
{
    QFETCH(Step, step);
    FormcenWidget& window = m_program->Formcen;
    reach(step);

    Child::click(window.SpeedButton4);

    QCOMPARE(Inspect::visibleElements(window), visibleAt(Step::FirstOperand));
    QCOMPARE(window.state().OperationSign, QStringLiteral(":"));
    QCOMPARE(window.Label5->text(),
             QStringLiteral("sai dirmi il risultato della seguente divisione?"));
    QCOMPARE(window.Label6->text(), QStringLiteral("inserire il dividendo:"));
    for (const desktop::EntryFieldWidget* field : {window.Edit1, window.Edit2, window.Edit3}) {
        QCOMPARE(field->text(), QStringLiteral("0"));
    }
    QVERIFY(window.Edit1->hasFocus());
    QCOMPARE(window.Edit1->selectedText(), QStringLiteral("0"));

    Child::click(window.SpeedButton4);
    QCOMPARE(Inspect::visibleElements(window), visibleAt(Step::FirstOperand));
    QCOMPARE(window.Edit1->selectedText(), QStringLiteral("0"));
}

void FormcenTest::confirmedFieldsStaySilverInTheNextExercise()
{
    FormcenWidget& window = m_program->Formcen;
    reach(Step::Answer);
    Child::click(window.SpeedButton3);
    QCOMPARE(Inspect::background(*window.Edit1), kSilver);
    Child::click(window.SpeedButton5);
    QCOMPARE(Inspect::background(*window.Edit2), kSilver);
    QCOMPARE(Inspect::background(*window.Edit3), kPurple);
}

void FormcenTest::anyTextIsAcceptedAtBothConfirmations_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addRow("letters") << "abc";
    QTest::addRow("nothing") << "";
    QTest::addRow("too large") << "99999999999999999999";
    QTest::addRow("accented") << "perché";
    QTest::addRow("markup and format") << "<b>%s%n</b>";
    QTest::addRow("very long") << QString(5000, QLatin1Char('7'));
}

void FormcenTest::anyTextIsAcceptedAtBothConfirmations()
{
    QFETCH(QString, typed);
    FormcenWidget& window = m_program->Formcen;
    Child::click(window.SpeedButton2);
    window.Edit1->setText(typed);
    Child::click(window.SpeedButton5);
    window.Edit2->setText(typed);
    Child::click(window.SpeedButton6);

    QCOMPARE(Inspect::visibleElements(window), visibleAt(Step::Answer));
    QCOMPARE(window.Edit1->text(), typed);
    QCOMPARE(window.Edit2->text(), typed);
}

QTEST_MAIN(FormcenTest)
#include "FormcenTest.moc"
