// Where a window stands on a screen of any size: the room both windows need, the main window
// centred, the other pulled back from the edges.

#include "frame/WindowPlacement.h"

#include <QObject>
#include <QTest>

namespace {

// The two windows' shapes: one centred on the screen, one at a fixed place.
constexpr FormDesign kCentred{
    .outerWidth = 702, .outerHeight = 375, .place = WindowPlace::CentredOnScreen};
constexpr FormDesign kFixed{
    .outerWidth = 544, .outerHeight = 375, .place = WindowPlace::Fixed, .left = 200, .top = 108};

QList<int> asList(const Placement& place)
{
    return {place.left, place.top, place.width, place.height};
}

} // namespace

class WindowPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void roomHoldsTheWindowWithItsMargin();
    void centred_data();
    void centred();
    void pulledInside_data();
    void pulledInside();
};

void WindowPlacementTest::roomHoldsTheWindowWithItsMargin()
{
    QCOMPARE(asList(WindowPlacement::roomFor(kCentred, 8)), (QList<int>{0, 0, 718, 391}));
    QCOMPARE(asList(WindowPlacement::roomFor(kFixed, 8)), (QList<int>{0, 0, 752, 491}));
    QCOMPARE(asList(WindowPlacement::roomFor(kFixed, 0)), (QList<int>{0, 0, 744, 483}));
}

void WindowPlacementTest::centred_data()
{
    QTest::addColumn<int>("roomWidth");
    QTest::addColumn<int>("roomHeight");
    QTest::addColumn<QList<int>>("place");

    QTest::addRow("tall room") << 752 << 1336 << QList<int>{25, 480, 702, 375};
    QTest::addRow("odd margins round down") << 1367 << 769 << QList<int>{332, 197, 702, 375};
    QTest::addRow("exactly its size") << 702 << 375 << QList<int>{0, 0, 702, 375};
    QTest::addRow("smaller room: at its corner") << 600 << 300 << QList<int>{0, 0, 702, 375};
}

void WindowPlacementTest::centred()
{
    QFETCH(int, roomWidth);
    QFETCH(int, roomHeight);
    QFETCH(QList<int>, place);
    QCOMPARE(asList(WindowPlacement::centred(kCentred, {0, 0, roomWidth, roomHeight})), place);
}

void WindowPlacementTest::pulledInside_data()
{
    QTest::addColumn<QList<int>>("window");
    QTest::addColumn<int>("roomWidth");
    QTest::addColumn<int>("roomHeight");
    QTest::addColumn<QList<int>>("place");

    const QList<int> designed{200, 108, 544, 375};
    QTest::addRow("room enough: stays") << designed << 752 << 491 << designed;
    QTest::addRow("exactly whole: stays") << designed << 744 << 483 << designed;
    QTest::addRow("narrow: back from the right")
        << designed << 700 << 600 << QList<int>{156, 108, 544, 375};
    QTest::addRow("low: back from the bottom")
        << designed << 800 << 400 << QList<int>{200, 25, 544, 375};
    QTest::addRow("larger than the room: at its corner")
        << designed << 500 << 300 << QList<int>{0, 0, 544, 375};
    QTest::addRow("above and left: back to the corner")
        << QList<int>{-40, -5, 544, 375} << 800 << 600 << QList<int>{0, 0, 544, 375};
}

void WindowPlacementTest::pulledInside()
{
    QFETCH(QList<int>, window);
    QFETCH(int, roomWidth);
    QFETCH(int, roomHeight);
    QFETCH(QList<int>, place);
    const Placement from{window[0], window[1], window[2], window[3]};
    QCOMPARE(asList(WindowPlacement::pulledInside(from, {0, 0, roomWidth, roomHeight})), place);
}

QTEST_APPLESS_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
