#pragma once

#include "frame/Design.h"

enum class KeypadSide
{
    Right, // of the windows, on a landscape screen
    Below, // them, on a portrait one
};

// Where the drill's keypad stands and how large its keys are.
struct KeypadRoom
{
    KeypadSide side = KeypadSide::Right;
    Placement area{};        // the keypad, border included
    int keySize = 0;         // each key is a square this size
    int gap = 0;             // between the keys, and around them
    Placement windowsArea{}; // a page's screen: what is left for the windows' stage

    constexpr bool operator==(const KeypadRoom&) const = default;
};

// Where a window stands on a monitor, the one place every front end's windows are placed from:
// the main window centred, another at its design place, each pulled back inside the monitor
// when it would not stand whole, moved onto another monitor keeping its offset, and kept within
// the child's reach when dragged; and the room the windows need to stand whole at their design
// places. Areas and places are in the toolkit's coordinates; an area may start anywhere.
class WindowPlacement
{
public:
    // Of a window the child drags by its title bar, how much always stays on the area to grab
    // again.
    static constexpr int kGrabMargin = 32;
    // Area left around the windows' room when a page scales its stage to fit the screen.
    static constexpr int kRoomMargin = 8;

    // The room the window needs to stand whole at its design place with `margin` to spare on
    // every side that faces the area's edge.
    static Placement roomNeeded(const FormDesign& design, int margin);
    // The smallest room that holds both.
    static Placement together(const Placement& room, const Placement& other);

    // Where the design puts the window on the area: centred, or at its fixed place from the
    // area's corner.
    static Placement designPlace(const FormDesign& design, const Placement& area);
    // Centred on the area, never above or left of its corner.
    static Placement centred(const FormDesign& design, const Placement& area);
    // Moved back from the area's right and bottom edges until it stands whole, then from its left
    // and top ones if it is larger than the area.
    static Placement pulledInside(const Placement& window, const Placement& area);
    // From one monitor to another at the same offset from the monitor's corner, pulled back
    // inside the new one; on the same monitor it stays where it is.
    static Placement ontoMonitor(const Placement& window, const Placement& from,
                                 const Placement& to);
    // Where a dragged window may go: anywhere that leaves enough of its title bar on the area.
    static Placement withinReach(const Placement& window, const Placement& area);

    // The smallest key a finger hits surely on this screen: 44 on a phone held upright, 40 on one
    // held sideways, 48 on a tablet, 64 on a screen at least 1280 wide (a board, a desktop).
    static int smallestKey(const Placement& screen);
    // The width and height of the keypad with keys of `keySize`.
    static Placement keypadSize(int keySize);
    // On a page's screen: the keypad beside the windows' room, never over it, to the right on a
    // landscape screen and below on a portrait one. The windows keep one uniform scale, chosen
    // with the keypad's smallest room set aside; the keys then grow into the room left, up to
    // twice their smallest size. On a screen too small for even that, the keys are smaller still,
    // and the keypad stays whole on it.
    static KeypadRoom keypadRoom(const Placement& screen, const Placement& windowsRoom);
    // On a desktop: the keypad as a window of its own beside `window`, to its right, else to its
    // left, top edges level; where neither side has room for keys of the monitor's size, with
    // smaller keys (down to 40) on the roomier side; where not even those fit, pulled inside the
    // monitor's area.
    static KeypadRoom keypadBeside(const Placement& window, const Placement& area);
};
