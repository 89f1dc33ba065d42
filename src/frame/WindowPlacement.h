#pragma once

#include "frame/Design.h"

// Where a window stands on a screen (or on any room of that size), as the
// desktop puts it: the main window centred, another at its design place
// pulled back from the screen's edges, and the room both need whole.
class WindowPlacement
{
public:
    // The room the window needs to stand whole at its design place with
    // `margin` to spare on every side that faces the screen's edge.
    static Placement roomFor(const FormDesign& design, int margin);
    // Centred on the room, never above or left of its corner.
    static Placement centred(const FormDesign& design, const Placement& room);
    // Moved back from the room's right and bottom edges until it stands
    // whole, then from its left and top ones if it is larger than the room.
    static Placement pulledInside(const Placement& window, const Placement& room);
};
