// The voice and a screen reader never talk over each other: while one runs the voice says
// nothing, and once it has stopped the voice speaks again from the next thing shown.

#include "MemoryProgram.h"

#include <QObject>
#include <QStringList>
#include <QTest>

#include <vector>

// Checks what the voice says through a division, with a screen reader running or not at each step.
class ScreenReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void road_data();
    void road();
    void box();
};

void ScreenReaderTest::road_data()
{
    // Whether a screen reader runs at each step of 7 : 2 = 3, and what the voice says in all.
    QTest::addColumn<std::vector<bool>>("readerRuns");
    // Everything the voice says, in order, across the whole sum.
    QTest::addColumn<QStringList>("said");

    const QString prompt =
        QStringLiteral("sai dirmi il risultato della seguente divisione? inserire il dividendo:");
    const QString operation = QStringLiteral("diviso. inserire il divisore");
    const QString answerPrompt = QStringLiteral("uguale. qual è il risultato?");
    const QString verdict =
        QStringLiteral("BRAVISSIMO. 3. è il risultato giusto ! ed il resto è: 1");

    QTest::newRow("no screen reader") << std::vector{false, false, false, false}
                                      << QStringList{prompt, operation, answerPrompt, verdict};
    // With a reader running at every step, the voice stays silent throughout.
    QTest::newRow("a screen reader all along")
        << std::vector{true, true, true, true} << QStringList{};
    QTest::newRow("a screen reader started after the prompt")
        << std::vector{false, true, true, true} << QStringList{prompt};
    // Once the reader stops before the last step, only the text shown after it is said, here the
    // verdict.
    QTest::newRow("a screen reader stopped before the verdict")
        << std::vector{true, true, true, false} << QStringList{verdict};
}

void ScreenReaderTest::road()
{
    QFETCH(std::vector<bool>, readerRuns);
    QFETCH(QStringList, said);

    MemoryProgram program;
    const auto step = [&program, &readerRuns](std::size_t index, const char* field,
                                              const char* button) {
        // The reader's state is set before each click, so the text that click brings up is said or
        // held back according to it.
        program.frontEnd().setScreenReaderRuns(readerRuns[index]);
        if (field != nullptr) {
            program.type(field);
        }
        program.click("Formcen", button);
    };
    // The first step types nothing and only starts the division. The operands 7 and 2 follow, each
    // confirmed, then the answer 3, which gives "3" with remainder 1 in the verdict.
    step(0, nullptr, "SpeedButton4");
    step(1, "7", "SpeedButton5");
    step(2, "2", "SpeedButton6");
    step(3, "3", "SpeedButton7");

    QStringList heard;
    for (const MemoryVoice::Utterance& each : program.frontEnd().heard().said()) {
        // Every utterance has to be in Italian.
        QCOMPARE(QString::fromStdString(each.language), QStringLiteral("it"));
        heard << QString::fromStdString(each.text);
    }
    QCOMPARE(heard, said);
}

void ScreenReaderTest::box()
{
    MemoryProgram program;
    program.frontEnd().setScreenReaderRuns(true);
    // "abc" is not a number, so the first operand is refused with an error box. With the reader
    // running, the voice says nothing about the box.
    program.exercise("SpeedButton1", "abc", "7", "1");
    QCOMPARE(program.boxes(), std::vector<std::string>{"'abc' is not a valid integer value."});
    QVERIFY(program.frontEnd().heard().said().empty());
}

QTEST_APPLESS_MAIN(ScreenReaderTest)
#include "ScreenReaderTest.moc"
