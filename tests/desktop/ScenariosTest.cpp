// The whole-drill scenarios on the Qt front end, offscreen: the same table
// the in-memory front end runs.

#include "DesktopDriver.h"
#include "Program.h"
#include "ScenarioRunner.h"

#include <QFile>
#include <QTest>

#include <memory>

class ScenariosTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scenario_data();
    void scenario();

private:
    std::vector<Scenario> m_scenarios;
};

void ScenariosTest::initTestCase()
{
    QFile file(QStringLiteral(CALCOLO_SCENARIOS));
    QVERIFY(file.open(QIODevice::ReadOnly));
    std::string error;
    m_scenarios = readScenarios(file.readAll().toStdString(), error);
    QVERIFY2(error.empty(), error.c_str());
    QVERIFY(!m_scenarios.empty());
}

void ScenariosTest::scenario_data()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < m_scenarios.size(); ++i) {
        QTest::addRow("%s", m_scenarios[i].name.c_str()) << static_cast<int>(i);
    }
}

void ScenariosTest::scenario()
{
    QFETCH(int, index);
    // Every scenario with the keypad beside the exercise window: it changes nothing of what the
    // rest of the table checks.
    auto program = std::make_unique<Program>(true);
    DesktopDriver driver(*program);
    const std::vector<std::string> failures =
        ScenarioRunner(driver).run(m_scenarios[static_cast<std::size_t>(index)]);
    std::string report;
    for (const std::string& failure : failures) {
        report += "\n  drill.scenarios:" + failure;
    }
    QVERIFY2(failures.empty(), report.c_str());
}

QTEST_MAIN(ScenariosTest)
#include "ScenariosTest.moc"
