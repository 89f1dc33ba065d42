#include "frame/WindowPlacement.h"

#include "frame/Keypad.h"

#include <algorithm>

namespace {

// The screens a finger meets: a phone's shorter side is under this many CSS pixels, and from
// the wider size on a screen is a board's or a desktop's.
constexpr int kPhoneShortSide = 600;
constexpr int kWideScreen = 1280;
constexpr int kPhoneUpright = 44;
constexpr int kPhoneSideways = 40;
constexpr int kTablet = 48;
constexpr int kBoard = 64;
// The keys grow into the room left beside the windows up to this many times their smallest size.
constexpr int kLargestKeyFactor = 2;
// Between the keys, an eighth of the smallest key: apart enough that a finger meant for one key
// is not taken for its neighbour.
constexpr int kGapDivisor = 8;

int keyGap(int smallestKey)
{
    return smallestKey / kGapDivisor;
}

int keypadWidth(int keySize, int gap)
{
    return Keypad::kColumns * keySize + (Keypad::kColumns + 1) * gap;
}

int keypadHeight(int keySize, int gap)
{
    return Keypad::kRows * keySize + (Keypad::kRows + 1) * gap;
}

// The largest key whose keypad fits `width` by `height`.
int largestKey(int width, int height, int gap)
{
    return std::min((width - (Keypad::kColumns + 1) * gap) / Keypad::kColumns,
                    (height - (Keypad::kRows + 1) * gap) / Keypad::kRows);
}

} // namespace

Placement WindowPlacement::roomNeeded(const FormDesign& design, int margin)
{
    if (design.place == WindowPlace::CentredOnScreen) {
        return {0, 0, design.outerWidth + 2 * margin, design.outerHeight + 2 * margin};
    }
    return {0, 0, design.left + design.outerWidth + margin,
            design.top + design.outerHeight + margin};
}

Placement WindowPlacement::together(const Placement& room, const Placement& other)
{
    return {0, 0, std::max(room.width, other.width), std::max(room.height, other.height)};
}

Placement WindowPlacement::designPlace(const FormDesign& design, const Placement& area)
{
    if (design.place == WindowPlace::CentredOnScreen) {
        return centred(design, area);
    }
    return {area.left + design.left, area.top + design.top, design.outerWidth, design.outerHeight};
}

Placement WindowPlacement::centred(const FormDesign& design, const Placement& area)
{
    return {area.left + std::max(0, (area.width - design.outerWidth) / 2),
            area.top + std::max(0, (area.height - design.outerHeight) / 2), design.outerWidth,
            design.outerHeight};
}

Placement WindowPlacement::pulledInside(const Placement& window, const Placement& area)
{
    const int left = std::min(window.left, area.left + area.width - window.width);
    const int top = std::min(window.top, area.top + area.height - window.height);
    return {std::max(area.left, left), std::max(area.top, top), window.width, window.height};
}

Placement WindowPlacement::ontoMonitor(const Placement& window, const Placement& from,
                                       const Placement& to)
{
    if (from == to) {
        return window;
    }
    const Placement moved{to.left + window.left - from.left, to.top + window.top - from.top,
                          window.width, window.height};
    return pulledInside(moved, to);
}

Placement WindowPlacement::withinReach(const Placement& window, const Placement& area)
{
    const int leftmost = area.left + kGrabMargin - window.width;
    const int rightmost = std::max(leftmost, area.left + area.width - kGrabMargin);
    const int lowest = area.top + std::max(0, area.height - kGrabMargin);
    const int left = std::clamp(window.left, leftmost, rightmost);
    const int top = std::clamp(window.top, area.top, lowest);
    return {left, top, window.width, window.height};
}

int WindowPlacement::smallestKey(const Placement& screen)
{
    if (screen.width >= kWideScreen) {
        return kBoard;
    }
    if (std::min(screen.width, screen.height) < kPhoneShortSide) {
        return screen.width < screen.height ? kPhoneUpright : kPhoneSideways;
    }
    return kTablet;
}

Placement WindowPlacement::keypadSize(int keySize)
{
    const int gap = keyGap(keySize);
    return {0, 0, keypadWidth(keySize, gap), keypadHeight(keySize, gap)};
}

KeypadRoom WindowPlacement::keypadRoom(const Placement& screen, const Placement& windowsRoom)
{
    const int smallest = smallestKey(screen);
    const int gap = keyGap(smallest);
    const int largest = kLargestKeyFactor * smallest;
    KeypadRoom room{.gap = gap};
    room.side = screen.width >= screen.height ? KeypadSide::Right : KeypadSide::Below;
    const bool right = room.side == KeypadSide::Right;
    // The windows' scale, with the smallest keypad set aside.
    const int asideWidth = right ? keypadWidth(smallest, gap) : 0;
    const int asideHeight = right ? 0 : keypadHeight(smallest, gap);
    const double scale =
        std::min(double(screen.width - asideWidth) / std::max(1, windowsRoom.width),
                 double(screen.height - asideHeight) / std::max(1, windowsRoom.height));
    const int windowsWidth = int(windowsRoom.width * scale + 1);
    const int windowsHeight = int(windowsRoom.height * scale + 1);
    // The keys take the room left.
    const int leftWidth = right ? screen.width - windowsWidth : screen.width;
    const int leftHeight = right ? screen.height : screen.height - windowsHeight;
    // On a screen too small for even the smallest keys beside the windows (a phone zoomed in, held
    // sideways), smaller ones: a key past the screen's edge is one no finger can reach.
    const int onScreen = largestKey(right ? std::max(leftWidth, asideWidth) : screen.width,
                                    right ? screen.height : std::max(leftHeight, asideHeight), gap);
    room.keySize =
        std::max(1, std::min(std::clamp(largestKey(leftWidth, leftHeight, gap), smallest, largest),
                             onScreen));
    const int width = keypadWidth(room.keySize, gap);
    const int height = keypadHeight(room.keySize, gap);
    if (right) {
        room.area = {screen.left + screen.width - width,
                     screen.top + std::max(0, (screen.height - height) / 2), width, height};
        room.windowsArea = {screen.left, screen.top, screen.width - width, screen.height};
    } else {
        room.area = {screen.left + std::max(0, (screen.width - width) / 2),
                     screen.top + screen.height - height, width, height};
        room.windowsArea = {screen.left, screen.top, screen.width, screen.height - height};
    }
    return room;
}

KeypadRoom WindowPlacement::keypadBeside(const Placement& window, const Placement& area)
{
    // The room each side of the window leaves on the monitor, margin taken.
    const int roomRight = area.left + area.width - (window.left + window.width + kRoomMargin);
    const int roomLeft = window.left - kRoomMargin - area.left;
    const auto fits = [&area](int room, int keySize) {
        const Placement size = keypadSize(keySize);
        return size.width <= room && size.height <= area.height;
    };
    int keySize = smallestKey(area);
    bool right = fits(roomRight, keySize) || !fits(roomLeft, keySize);
    if (!fits(roomRight, keySize) && !fits(roomLeft, keySize)) {
        // Smaller keys, down to the smallest a finger still hits, rather than a keypad over the
        // window; over it, pulled inside, only on a monitor too small for even those.
        const int room = std::max(roomRight, roomLeft);
        for (int smaller = keySize - 1; smaller >= kPhoneSideways; --smaller) {
            if (fits(room, smaller)) {
                keySize = smaller;
                right = roomRight >= roomLeft;
                break;
            }
        }
    }
    const Placement size = keypadSize(keySize);
    const int left =
        right ? window.left + window.width + kRoomMargin : window.left - kRoomMargin - size.width;
    const Placement wanted{left, window.top, size.width, size.height};
    return {.side = KeypadSide::Right,
            .area = pulledInside(wanted, area),
            .keySize = keySize,
            .gap = keyGap(keySize),
            .windowsArea = area};
}
