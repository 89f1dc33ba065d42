// The exercise window on a screen smaller than the window in both
// directions, as on an old netbook: centring would put its corner above and
// left of the screen, so it opens at the screen's corner instead, at its
// designed size and with every element in its place.

#include "DesignedLayout.h"
#include "Program.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

class SmallScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theWindowOpensAtTheScreensCorner();
    void everyElementIsInItsPlace();
};

void SmallScreenTest::initTestCase()
{
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 640, 360));
}

// (640 - 702) / 2 and (360 - 375) / 2 are both below 0.
void SmallScreenTest::theWindowOpensAtTheScreensCorner()
{
    const Program program;
    QCOMPARE(program.Formcen.frameGeometry(), QRect(0, 0, 702, 375));
}

void SmallScreenTest::everyElementIsInItsPlace()
{
    const Program program;
    for (const DesignedElement& row : kDesignedElements) {
        if (qstrcmp(row.window, "Formcen") != 0) {
            continue;
        }
        const auto* element = program.Formcen.element<QWidget>(row.name);
        QVERIFY2(element->mapTo(&program.Formcen, QPoint()) == QPoint(row.left, row.top), row.name);
    }
}

QTEST_MAIN(SmallScreenTest)
#include "SmallScreenTest.moc"
