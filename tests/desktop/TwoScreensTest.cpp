// Where the result window appears when the exercise window is on another
// monitor: at the same offset from that monitor's corner, pulled back so
// that it stands whole on that monitor, whichever edge it would cross.

#include "Child.h"
#include "Program.h"

#include "desktop/PushButtonWidget.h"
#include "desktop/SpeedButtonWidget.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <memory>

class TwoScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void resultWindowFollowsTheExerciseWindowsMonitor_data();
    void resultWindowFollowsTheExerciseWindowsMonitor();
    void aVisibleResultWindowIsNotMoved();
    void aWindowHangingPastTheLeftAndTopComesWhole();

private:
    void answerAndPressVai();

    std::unique_ptr<Program> m_program;
};

void TwoScreensTest::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
}

void TwoScreensTest::init()
{
    m_program = std::make_unique<Program>();
}

void TwoScreensTest::cleanup()
{
    m_program.reset();
}

void TwoScreensTest::answerAndPressVai()
{
    m_program->exercise("SpeedButton1", "5", "7", "12");
    QTRY_VERIFY(m_program->Formcan.isActiveWindow());
}

void TwoScreensTest::resultWindowFollowsTheExerciseWindowsMonitor_data()
{
    QTest::addColumn<QPoint>("exercisePlace");
    QTest::addColumn<QPoint>("resultPlace");
    QTest::addColumn<QString>("resultScreen");

    // The right monitor is 700 x 450 at 1280, 0: the 544 x 375 window at
    // offset 200, 108 would reach 2024, 483, so it is pulled back to
    // 1980 - 544 and 450 - 375.
    QTest::addRow("on the right monitor")
        << QPoint(1290, 10) << QPoint(1980 - 544, 450 - 375) << "RIGHT";
    QTest::addRow("on the first monitor") << QPoint(100, 100) << QPoint(200, 108) << "LEFT";
}

void TwoScreensTest::resultWindowFollowsTheExerciseWindowsMonitor()
{
    QFETCH(QPoint, exercisePlace);
    QFETCH(QPoint, resultPlace);
    QFETCH(QString, resultScreen);
    m_program->Formcen.move(exercisePlace);
    QTRY_COMPARE(m_program->Formcen.screen()->name(), exercisePlace.x() >= 1280 ? "RIGHT" : "LEFT");

    answerAndPressVai();

    QCOMPARE(m_program->Formcan.frameGeometry().topLeft(), resultPlace);
    QCOMPARE(m_program->Formcan.screen()->name(), resultScreen);
}

void TwoScreensTest::aVisibleResultWindowIsNotMoved()
{
    answerAndPressVai();
    QCOMPARE(m_program->Formcan.frameGeometry().topLeft(), QPoint(200, 108));

    m_program->Formcen.move(1290, 10);
    QTRY_COMPARE(m_program->Formcen.screen()->name(), QStringLiteral("RIGHT"));
    Child::click(m_program->Formcen.SpeedButton7);
    QCOMPARE(m_program->Formcan.frameGeometry().topLeft(), QPoint(200, 108));

    Child::click(m_program->Formcan.Button1);
    Child::click(m_program->Formcen.SpeedButton7);
    QCOMPARE(m_program->Formcan.frameGeometry().topLeft(), QPoint(1280 + 200 - 44, 450 - 375));
}

// Moved by the child past the left and top edges of its monitor and closed there, it comes back
// whole onto the other monitor, not hanging past that one's edges: offset -100, -20 from the left
// monitor's corner would put it at 1180, -20, across the right monitor's left and top edges.
void TwoScreensTest::aWindowHangingPastTheLeftAndTopComesWhole()
{
    answerAndPressVai();
    m_program->Formcan.move(-100, -20);
    QTRY_COMPARE(m_program->Formcan.frameGeometry().topLeft(), QPoint(-100, -20));
    Child::click(m_program->Formcan.Button1);
    QTRY_VERIFY(!m_program->Formcan.isVisible());

    m_program->Formcen.move(1290, 10);
    QTRY_COMPARE(m_program->Formcen.screen()->name(), QStringLiteral("RIGHT"));
    Child::click(m_program->Formcen.SpeedButton7);
    QTRY_VERIFY(m_program->Formcan.isActiveWindow());
    QCOMPARE(m_program->Formcan.frameGeometry().topLeft(), QPoint(1280, 0));
    QCOMPARE(m_program->Formcan.screen()->name(), QStringLiteral("RIGHT"));
}

QTEST_MAIN(TwoScreensTest)
#include "TwoScreensTest.moc"
