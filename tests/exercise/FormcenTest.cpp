// The exercise window as the child uses it: choosing an operation and
// entering the operands step by step, "Cancella" and "ESCI". On the
// in-memory front end: what each handler shows, hides, sets and keeps.

#include "MemoryProgram.h"

#include <QStringList>
#include <QTest>

#include <memory>

namespace {

// How far one exercise has gone. Each step shows the elements of the step before it plus its own.
enum class Step
{
    Empty,
    FirstOperand,
    SecondOperand,
    Answer,
};

// Elements visible at every step, including the empty start.
const QStringList kFixed{"Button1",      "Button2",      "Image1",      "Image2", "Labdi",
                         "Label1",       "Label2",       "Label3",      "Label4", "SpeedButton1",
                         "SpeedButton2", "SpeedButton3", "SpeedButton4"};

// Takes its argument by value and sorts the copy. Because `visibleAt` always returns sorted lists,
// `visibleElements` must list names in that same order for `QCOMPARE` to pass.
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
    // Reached only with a value outside the enum; it also keeps the compiler from warning about a
    // missing return.
    return {};
}

// From the tests: purple marks the field being filled, and silver a field already confirmed.
const Colour kSilver{192, 192, 192};
const Colour kPurple{128, 0, 128};

} // namespace

// A colour as a failed comparison prints it.
char* toString(const Colour& colour)
{
    // QTest calls this overload to print a `Colour` in a failed `QCOMPARE` and frees the result
    // with `delete[]`, which is why `qstrdup` is used. Example: silver prints as `192, 192, 192`.
    return qstrdup(QByteArray::number(colour.red) + ", " + QByteArray::number(colour.green) + ", " +
                   QByteArray::number(colour.blue));
}

class FormcenTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsWithOnlyTheFixedElementsAndEsciFocused();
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
    // Drives the fresh program to `step`. Each step builds on the one before it.
    void reach(Step step);
    QStringList visibleElements() const;
    QString text(const char* element) const;
    Colour colour(const char* element) const;
    // The focused element of the exercise window, and whether its whole text is selected.
    QString focus() const;
    bool wholeTextSelected(const char* field) const;
    QString sign() const;
    int expectedResult() const;

    // A new program is made by `init` before each test function and each data row, and dropped by
    // `cleanup`, so no state carries between rows.
    std::unique_ptr<MemoryProgram> m_program;
};

void FormcenTest::init()
{
    m_program = std::make_unique<MemoryProgram>();
}

void FormcenTest::cleanup()
{
    m_program.reset();
}

// Traced for `Answer`: addition, first operand 5, confirm, second operand 7, confirm, then the
// answer 12. Each earlier step returns at its own point.
void FormcenTest::reach(Step step)
{
    if (step == Step::Empty) {
        return;
    }
    m_program->click("Formcen", "SpeedButton1");
    m_program->type("5");
    if (step == Step::FirstOperand) {
        return;
    }
    m_program->click("Formcen", "SpeedButton5");
    m_program->type("7");
    if (step == Step::SecondOperand) {
        return;
    }
    m_program->click("Formcen", "SpeedButton6");
    m_program->type("12");
}

QStringList FormcenTest::visibleElements() const
{
    QStringList names;
    for (const std::string& name : m_program->visibleElements("Formcen")) {
        names << QString::fromStdString(name);
    }
    return names;
}

QString FormcenTest::text(const char* element) const
{
    return QString::fromStdString(m_program->part("Formcen", element).text);
}

Colour FormcenTest::colour(const char* element) const
{
    return m_program->part("Formcen", element).colour;
}

QString FormcenTest::focus() const
{
    return QString::fromStdString(m_program->focus("Formcen"));
}

bool FormcenTest::wholeTextSelected(const char* field) const
{
    return m_program->part("Formcen", field).selected;
}

QString FormcenTest::sign() const
{
    // Read straight from the drill's state, not from an element on screen.
    return QString::fromStdString(m_program->drill.Formcen.view().state().OperationSign);
}

int FormcenTest::expectedResult() const
{
    return m_program->drill.Formcen.view().state().ExpectedResult;
}

// The start focuses `Button1`, "ESCI"; the next test relies on that.
void FormcenTest::startsWithOnlyTheFixedElementsAndEsciFocused()
{
    QVERIFY(m_program->shown("Formcen"));
    QVERIFY(m_program->active("Formcen"));
    QCOMPARE(visibleElements(), visibleAt(Step::Empty));
    QCOMPARE(focus(), QStringLiteral("Button1"));
    QVERIFY(!m_program->shown("Formcan"));
    QVERIFY(sign().isEmpty());
    QCOMPARE(expectedResult(), 0);
}

// With "ESCI" focused at the start, Enter and Space both end the program.
void FormcenTest::keysThatEndTheProgramAtStart_data()
{
    QTest::addColumn<QString>("key");
    QTest::addRow("Enter") << "Return";
    QTest::addRow("Space") << "Space";
}

void FormcenTest::keysThatEndTheProgramAtStart()
{
    QFETCH(QString, key);
    m_program->press(key.toStdString());
    QVERIFY(m_program->ended());
}

// Closing the exercise window ends the program even with the result window shown.
void FormcenTest::closingTheWindowEndsTheProgramEvenWithTheResultWindowOpen()
{
    reach(Step::Answer);
    m_program->click("Formcen", "SpeedButton7");
    QVERIFY(m_program->shown("Formcan"));
    m_program->close("Formcen");
    QVERIFY(m_program->ended());

    // Replacing the pointer destroys the ended program first. The fresh one shows that clicking
    // "ESCI" also ends it.
    m_program = std::make_unique<MemoryProgram>();
    QVERIFY(!m_program->ended());
    m_program->click("Formcen", "Button1");
    QVERIFY(m_program->ended());
}

// One row per operation button: the sign it sets, the question and the two prompts.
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

    m_program->click("Formcen", button.toStdString());
    QCOMPARE(visibleElements(), visibleAt(Step::FirstOperand));
    QCOMPARE(this->sign(), sign);
    QCOMPARE(text("Label5"), question);
    QCOMPARE(text("Label6"), firstPrompt);
    QCOMPARE(focus(), QStringLiteral("Edit1"));
    // Each new field starts as `0` with its whole text selected, so typing replaces it: typing
    // `15` leaves `15`, not `015`.
    QCOMPARE(text("Edit1"), QStringLiteral("0"));
    QVERIFY(wholeTextSelected("Edit1"));
    QCOMPARE(colour("Edit1"), kPurple);

    m_program->type("15");
    QCOMPARE(text("Edit1"), QStringLiteral("15"));
    m_program->click("Formcen", "SpeedButton5");
    QCOMPARE(visibleElements(), visibleAt(Step::SecondOperand));
    QCOMPARE(text("Label7"), sign);
    QCOMPARE(text("Label8"), secondPrompt);
    // Confirming turns the first field silver as the second turns purple.
    QCOMPARE(colour("Edit1"), kSilver);
    QCOMPARE(colour("Edit2"), kPurple);
    QCOMPARE(focus(), QStringLiteral("Edit2"));
    QCOMPARE(text("Edit2"), QStringLiteral("0"));
    QVERIFY(wholeTextSelected("Edit2"));

    m_program->type("3");
    m_program->click("Formcen", "SpeedButton6");
    QCOMPARE(visibleElements(), visibleAt(Step::Answer));
    QCOMPARE(text("Label9"), QStringLiteral("="));
    QCOMPARE(text("Label10"), QStringLiteral("qual è il risultato?"));
    QCOMPARE(text("Label11"), QStringLiteral("_______"));
    QCOMPARE(colour("Edit2"), kSilver);
    QCOMPARE(focus(), QStringLiteral("Edit3"));
    QCOMPARE(text("Edit3"), QStringLiteral("0"));
    QVERIFY(wholeTextSelected("Edit3"));

    // The confirmed operands keep their text at the answer step.
    QCOMPARE(text("Edit1"), QStringLiteral("15"));
    QCOMPARE(text("Edit2"), QStringLiteral("3"));
    // With both operands entered, `ExpectedResult` is still 0 at the answer step.
    QCOMPARE(expectedResult(), 0);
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
    reach(step);
    // Saved before the click, to show that "Cancella" leaves the operation sign as it was.
    const QString sign = this->sign();

    m_program->click("Formcen", "Button2");

    QCOMPARE(visibleElements(), visibleAt(Step::Empty));
    for (const char* field : {"Edit1", "Edit2", "Edit3"}) {
        QCOMPARE(text(field), QStringLiteral("0"));
    }
    QCOMPARE(this->sign(), sign);
    QCOMPARE(expectedResult(), 0);
    // Focus stays on "Cancella" itself, and any open result window is not shown after it.
    QCOMPARE(focus(), QStringLiteral("Button2"));
    QVERIFY(!m_program->shown("Formcan"));
}

void FormcenTest::anOperationButtonRestartsFromEveryStep_data()
{
    // The same four starting steps as the "Cancella" test.
    cancellaClearsTheExerciseFromEveryStep_data();
}

void FormcenTest::anOperationButtonRestartsFromEveryStep()
{
    QFETCH(Step, step);
    reach(step);

    m_program->click("Formcen", "SpeedButton4");

    QCOMPARE(visibleElements(), visibleAt(Step::FirstOperand));
    QCOMPARE(sign(), QStringLiteral(":"));
    QCOMPARE(text("Label5"), QStringLiteral("sai dirmi il risultato della seguente divisione?"));
    QCOMPARE(text("Label6"), QStringLiteral("inserire il dividendo:"));
    for (const char* field : {"Edit1", "Edit2", "Edit3"}) {
        QCOMPARE(text(field), QStringLiteral("0"));
    }
    QCOMPARE(focus(), QStringLiteral("Edit1"));
    QVERIFY(wholeTextSelected("Edit1"));

    // Pressing the same operation again at the first operand leaves the same state, still selected
    // and focused.
    m_program->click("Formcen", "SpeedButton4");
    QCOMPARE(visibleElements(), visibleAt(Step::FirstOperand));
    QCOMPARE(focus(), QStringLiteral("Edit1"));
    QVERIFY(wholeTextSelected("Edit1"));
}

// After a full exercise, starting a new one keeps `Edit1` silver, and `Edit2` becomes silver again
// once confirmed. `Edit3`, never confirmed, stays purple.
void FormcenTest::confirmedFieldsStaySilverInTheNextExercise()
{
    reach(Step::Answer);
    m_program->click("Formcen", "SpeedButton3");
    QCOMPARE(colour("Edit1"), kSilver);
    m_program->click("Formcen", "SpeedButton5");
    QCOMPARE(colour("Edit2"), kSilver);
    QCOMPARE(colour("Edit3"), kPurple);
}

// Texts that are not numbers, empty, too large, non-ASCII, markup-like or very long.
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
    m_program->click("Formcen", "SpeedButton2");
    // `retype` replaces the field's whole text with the row's text.
    m_program->retype("Formcen", "Edit1", typed.toStdString());
    m_program->click("Formcen", "SpeedButton5");
    m_program->retype("Formcen", "Edit2", typed.toStdString());
    m_program->click("Formcen", "SpeedButton6");

    QCOMPARE(visibleElements(), visibleAt(Step::Answer));
    QCOMPARE(text("Edit1"), typed);
    QCOMPARE(text("Edit2"), typed);
    // Neither confirmation converts the text, so no error box appears and the typed text stays as
    // it was.
    QVERIFY(m_program->boxes().empty());
}

// No `QApplication` is created, since these tests run only on the in-memory front end.
QTEST_APPLESS_MAIN(FormcenTest)
#include "FormcenTest.moc"
