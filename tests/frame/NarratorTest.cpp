// What the program's voice says of a label a child sees: signs by their names, a number's minus
// as "meno", a blank to fill in not at all. (When each text is said is the scenario table's.)

#include "frame/Narrator.h"

#include <QObject>
#include <QTest>

class NarratorTest : public QObject
{
    Q_OBJECT

private slots:
    void spoken_data();
    void spoken();
};

void NarratorTest::spoken_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("said");

    QTest::newRow("plus") << "+"
                          << "più";
    QTest::newRow("minus, blanks around") << " - "
                                          << "meno";
    QTest::newRow("times") << "x"
                           << "per";
    QTest::newRow("divided by") << ":"
                                << "diviso";
    QTest::newRow("equals") << "="
                            << "uguale";
    QTest::newRow("a blank to fill in") << "_______"
                                        << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("negative answer") << "-2"
                                     << "meno 2";
    QTest::newRow("as the child typed it") << "   -2"
                                           << "meno 2";
    QTest::newRow("the smallest integer") << "-2147483648"
                                          << "meno 2147483648";
    QTest::newRow("negative remainder") << "ed il resto è: -1"
                                        << "ed il resto è: meno 1";
    QTest::newRow("a hyphen inside a word stays") << "3-2"
                                                  << "3-2";
    QTest::newRow("a minus before no digit stays") << "-abc"
                                                   << "-abc";
    QTest::newRow("a verdict") << "BRAVISSIMO"
                               << "BRAVISSIMO";
}

void NarratorTest::spoken()
{
    QFETCH(QString, shown);
    QFETCH(QString, said);
    QCOMPARE(QString::fromStdString(Narrator::spoken(shown.toStdString())), said);
}

QTEST_APPLESS_MAIN(NarratorTest)
#include "NarratorTest.moc"
