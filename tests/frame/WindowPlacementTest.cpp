// Where a window stands on a monitor of any size and at any place among the monitors (the browser
// edition's backdrop included): the room both windows need, the main window centred, the other at
// its design place, pulled back from the edges, moved onto another monitor and kept within reach
// when dragged. Every table has a row whose area does not start at the origin, so a computation
// that forgets the area's own corner fails.

#include "frame/WindowPlacement.h"

#include <QObject>
#include <QTest>

namespace {

// The two windows' shapes: one centred on the screen, one at a fixed place.
constexpr FormDesign kCentred{
    .outerWidth = 702, .outerHeight = 375, .place = WindowPlace::CentredOnScreen};
constexpr FormDesign kFixed{
    .outerWidth = 544, .outerHeight = 375, .place = WindowPlace::Fixed, .left = 200, .top = 108};

using Box = QList<int>; // left, top, width, height

Box asList(const Placement& place)
{
    return {place.left, place.top, place.width, place.height};
}

Placement fromList(const Box& box)
{
    return {box[0], box[1], box[2], box[3]};
}

} // namespace

class WindowPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void roomHoldsTheWindowWithItsMargin();
    void designPlace_data();
    void designPlace();
    void centred_data();
    void centred();
    void pulledInside_data();
    void pulledInside();
    void ontoMonitor_data();
    void ontoMonitor();
    void withinReach_data();
    void withinReach();
    void keypadRoom_data();
    void keypadRoom();
    void keypadBeside_data();
    void keypadBeside();
};

void WindowPlacementTest::roomHoldsTheWindowWithItsMargin()
{
    QCOMPARE(asList(WindowPlacement::roomNeeded(kCentred, 8)), (Box{0, 0, 718, 391}));
    QCOMPARE(asList(WindowPlacement::roomNeeded(kFixed, 8)), (Box{0, 0, 752, 491}));
    QCOMPARE(asList(WindowPlacement::roomNeeded(kFixed, 0)), (Box{0, 0, 744, 483}));
    const Placement both = WindowPlacement::together(WindowPlacement::roomNeeded(kCentred, 8),
                                                     WindowPlacement::roomNeeded(kFixed, 8));
    QCOMPARE(asList(both), (Box{0, 0, 752, 491}));
}

void WindowPlacementTest::designPlace_data()
{
    QTest::addColumn<bool>("centredWindow");
    QTest::addColumn<Box>("area");
    QTest::addColumn<Box>("place");

    QTest::addRow("centred") << true << Box{0, 0, 1366, 768} << Box{332, 196, 702, 375};
    QTest::addRow("centred on a monitor off the origin")
        << true << Box{1280, 200, 1280, 1024} << Box{1569, 524, 702, 375};
    QTest::addRow("fixed") << false << Box{0, 0, 1366, 768} << Box{200, 108, 544, 375};
    QTest::addRow("fixed, from a monitor's corner off the origin")
        << false << Box{1280, 200, 1280, 1024} << Box{1480, 308, 544, 375};
}

void WindowPlacementTest::designPlace()
{
    QFETCH(bool, centredWindow);
    QFETCH(Box, area);
    QFETCH(Box, place);
    QCOMPARE(
        asList(WindowPlacement::designPlace(centredWindow ? kCentred : kFixed, fromList(area))),
        place);
}

void WindowPlacementTest::centred_data()
{
    QTest::addColumn<Box>("area");
    QTest::addColumn<Box>("place");

    QTest::addRow("tall room") << Box{0, 0, 752, 1336} << Box{25, 480, 702, 375};
    QTest::addRow("odd margins round down") << Box{0, 0, 1367, 769} << Box{332, 197, 702, 375};
    QTest::addRow("exactly its size") << Box{0, 0, 702, 375} << Box{0, 0, 702, 375};
    QTest::addRow("smaller room: at its corner") << Box{0, 0, 600, 300} << Box{0, 0, 702, 375};
    QTest::addRow("off the origin") << Box{1280, 200, 1367, 769} << Box{1612, 397, 702, 375};
    QTest::addRow("smaller, off the origin: at its corner")
        << Box{-640, -300, 600, 300} << Box{-640, -300, 702, 375};
}

void WindowPlacementTest::centred()
{
    QFETCH(Box, area);
    QFETCH(Box, place);
    QCOMPARE(asList(WindowPlacement::centred(kCentred, fromList(area))), place);
}

void WindowPlacementTest::pulledInside_data()
{
    QTest::addColumn<Box>("window");
    QTest::addColumn<Box>("area");
    QTest::addColumn<Box>("place");

    const Box designed{200, 108, 544, 375};
    QTest::addRow("room enough: stays") << designed << Box{0, 0, 752, 491} << designed;
    QTest::addRow("exactly whole: stays") << designed << Box{0, 0, 744, 483} << designed;
    QTest::addRow("narrow: back from the right")
        << designed << Box{0, 0, 700, 600} << Box{156, 108, 544, 375};
    QTest::addRow("low: back from the bottom")
        << designed << Box{0, 0, 800, 400} << Box{200, 25, 544, 375};
    QTest::addRow("larger than the room: at its corner")
        << designed << Box{0, 0, 500, 300} << Box{0, 0, 544, 375};
    QTest::addRow("above and left: back to the corner")
        << Box{-40, -5, 544, 375} << Box{0, 0, 800, 600} << Box{0, 0, 544, 375};
    QTest::addRow("off the origin: back from its right and bottom")
        << Box{2300, 1000, 544, 375} << Box{1280, 200, 1280, 1024} << Box{2016, 849, 544, 375};
    QTest::addRow("off the origin: back to its left and top")
        << Box{1200, 150, 544, 375} << Box{1280, 200, 1280, 1024} << Box{1280, 200, 544, 375};
}

void WindowPlacementTest::pulledInside()
{
    QFETCH(Box, window);
    QFETCH(Box, area);
    QFETCH(Box, place);
    QCOMPARE(asList(WindowPlacement::pulledInside(fromList(window), fromList(area))), place);
}

void WindowPlacementTest::ontoMonitor_data()
{
    QTest::addColumn<Box>("window");
    QTest::addColumn<Box>("from");
    QTest::addColumn<Box>("to");
    QTest::addColumn<Box>("place");

    const Box left{0, 0, 1280, 1024};
    const Box right{1280, 200, 1280, 1024};
    const Box small{-1024, 0, 1024, 600};
    QTest::addRow("same monitor: stays, even hanging past its edge")
        << Box{-40, -5, 544, 375} << left << left << Box{-40, -5, 544, 375};
    QTest::addRow("same offset from the other monitor's corner")
        << Box{200, 108, 544, 375} << left << right << Box{1480, 308, 544, 375};
    QTest::addRow("back from the other monitor's right and bottom")
        << Box{1000, 900, 544, 375} << left << right << Box{2016, 849, 544, 375};
    QTest::addRow("hanging past the left edge: whole on the other")
        << Box{-100, 108, 544, 375} << left << right << Box{1280, 308, 544, 375};
    QTest::addRow("hanging past the top edge: whole on the other")
        << Box{200, -50, 544, 375} << left << right << Box{1480, 200, 544, 375};
    QTest::addRow("onto a monitor left of the origin")
        << Box{1480, 308, 544, 375} << right << small << Box{-824, 108, 544, 375};
    QTest::addRow("onto a monitor smaller than the window")
        << Box{200, 108, 544, 375} << left << Box{0, 0, 400, 300} << Box{0, 0, 544, 375};
}

void WindowPlacementTest::ontoMonitor()
{
    QFETCH(Box, window);
    QFETCH(Box, from);
    QFETCH(Box, to);
    QFETCH(Box, place);
    QCOMPARE(asList(WindowPlacement::ontoMonitor(fromList(window), fromList(from), fromList(to))),
             place);
}

// A dragged window keeps 32 pixels of its title bar on the area.
void WindowPlacementTest::withinReach_data()
{
    QTest::addColumn<Box>("window");
    QTest::addColumn<Box>("area");
    QTest::addColumn<Box>("place");

    const Box backdrop{0, 0, 1024, 768};
    QTest::addRow("anywhere in reach: stays")
        << Box{300, 200, 544, 375} << backdrop << Box{300, 200, 544, 375};
    QTest::addRow("past the left edge")
        << Box{-600, 200, 544, 375} << backdrop << Box{-512, 200, 544, 375};
    QTest::addRow("past the right edge")
        << Box{1100, 200, 544, 375} << backdrop << Box{992, 200, 544, 375};
    QTest::addRow("above the top") << Box{300, -20, 544, 375} << backdrop << Box{300, 0, 544, 375};
    QTest::addRow("below the bottom")
        << Box{300, 900, 544, 375} << backdrop << Box{300, 736, 544, 375};
    QTest::addRow("off the origin: past the left and top")
        << Box{0, 0, 544, 375} << Box{1280, 200, 1024, 768} << Box{768, 200, 544, 375};
    QTest::addRow("off the origin: past the right and bottom")
        << Box{2400, 1000, 544, 375} << Box{1280, 200, 1024, 768} << Box{2272, 936, 544, 375};
}

void WindowPlacementTest::withinReach()
{
    QFETCH(Box, window);
    QFETCH(Box, area);
    QFETCH(Box, place);
    QCOMPARE(asList(WindowPlacement::withinReach(fromList(window), fromList(area))), place);
}

// The page's screens a child meets, with both windows' room (752 x 491): the keypad on the longer
// side, the windows scaled with its smallest room set aside, the keys grown into what is left.
// Worked out by hand: gap = smallest key / 8; smallest keypad 3k + 4 gaps wide, 4k + 5 gaps high.
void WindowPlacementTest::keypadRoom_data()
{
    QTest::addColumn<Box>("screen");
    QTest::addColumn<int>("keySize");
    QTest::addColumn<Box>("keypad");
    QTest::addColumn<Box>("windowsArea");

    // Scale 360/752: the windows 236 high leave 404 below; keys up to twice 44.
    QTest::newRow("phone upright")
        << Box{0, 0, 360, 640} << 88 << Box{38, 263, 284, 377} << Box{0, 0, 360, 263};
    // Scale (640 - 140)/752: the windows take all but the smallest keypad's 140.
    QTest::newRow("phone sideways")
        << Box{0, 0, 640, 360} << 40 << Box{500, 87, 140, 185} << Box{0, 0, 500, 360};
    QTest::newRow("tablet upright")
        << Box{0, 0, 768, 1024} << 96 << Box{228, 610, 312, 414} << Box{0, 0, 768, 610};
    QTest::newRow("tablet sideways")
        << Box{0, 0, 1024, 768} << 48 << Box{856, 273, 168, 222} << Box{0, 0, 856, 768};
    // Scale 1080/491: the windows 1655 wide leave 265, keys of 77.
    QTest::newRow("board") << Box{0, 0, 1920, 1080} << 77 << Box{1657, 366, 263, 348}
                           << Box{0, 0, 1657, 1080};
    QTest::newRow("large board, keys at twice their smallest")
        << Box{0, 0, 3840, 2160} << 128 << Box{3424, 804, 416, 552} << Box{0, 0, 3424, 2160};
    // 320 x 180, a phone zoomed in: the windows at 180/752 leave 140 of the width, but only 180 of
    // height, where keys of 40 with their gaps of 5 would need 185: keys of 38, 177 high.
    QTest::newRow("too small for the smallest keys: smaller ones, whole on the screen")
        << Box{0, 0, 320, 180} << 38 << Box{186, 1, 134, 177} << Box{0, 0, 186, 180};
    QTest::newRow("a screen away from the origin")
        << Box{100, 50, 640, 360} << 40 << Box{600, 137, 140, 185} << Box{100, 50, 500, 360};
}

void WindowPlacementTest::keypadRoom()
{
    QFETCH(Box, screen);
    QFETCH(int, keySize);
    QFETCH(Box, keypad);
    QFETCH(Box, windowsArea);
    const KeypadRoom room = WindowPlacement::keypadRoom(fromList(screen), {0, 0, 752, 491});
    QCOMPARE(room.keySize, keySize);
    QCOMPARE(asList(room.area), keypad);
    QCOMPARE(asList(room.windowsArea), windowsArea);
}

// The desktop's keypad window beside the exercise window (702 x 375): right of it, else left of
// it, keys of 64 on a wide monitor (224 x 296), of 48 on a smaller one (168 x 222); where neither
// side has room for those, smaller keys on the roomier side; else pulled inside.
void WindowPlacementTest::keypadBeside_data()
{
    QTest::addColumn<Box>("window");
    QTest::addColumn<Box>("monitor");
    QTest::addColumn<Box>("keypad");
    QTest::addColumn<int>("keySize");

    QTest::newRow("right of it") << Box{100, 100, 702, 375} << Box{0, 0, 1366, 768}
                                 << Box{810, 100, 224, 296} << 64;
    QTest::newRow("no room on the right: left of it")
        << Box{600, 100, 702, 375} << Box{0, 0, 1366, 768} << Box{368, 100, 224, 296} << 64;
    QTest::newRow("room on neither side: inside the monitor")
        << Box{0, 500, 1366, 375} << Box{0, 0, 1366, 768} << Box{1142, 472, 224, 296} << 64;
    QTest::newRow("a second, smaller monitor")
        << Box{1500, 200, 702, 375} << Box{1366, 0, 1024, 768} << Box{2210, 200, 168, 222} << 48;
    // 153 each side: keys of 44 and gaps of 5 make 152.
    QTest::newRow("centred on 1024 x 768: smaller keys on its right")
        << Box{161, 196, 702, 375} << Box{0, 0, 1024, 768} << Box{871, 196, 152, 201} << 44;
    // 162 on the left, 144 on the right: keys of 47 and gaps of 5 make 161.
    QTest::newRow("smaller keys on the roomier left")
        << Box{170, 100, 702, 375} << Box{0, 0, 1024, 768} << Box{1, 100, 161, 213} << 47;
    // 118 each side, less than keys of 40 need (140): over the window, pulled inside.
    QTest::newRow("too small a monitor even for keys of 40")
        << Box{126, 100, 702, 375} << Box{0, 0, 954, 768} << Box{786, 100, 168, 222} << 48;
}

void WindowPlacementTest::keypadBeside()
{
    QFETCH(Box, window);
    QFETCH(Box, monitor);
    QFETCH(Box, keypad);
    QFETCH(int, keySize);
    const KeypadRoom room = WindowPlacement::keypadBeside(fromList(window), fromList(monitor));
    QCOMPARE(asList(room.area), keypad);
    QCOMPARE(room.keySize, keySize);
}

QTEST_APPLESS_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
