#pragma once

#include "frame/Design.h"

#include <emscripten/val.h>

#include <optional>

// The stage the windows stand on, and its size in its own pixels. The page scales the stage to
// fit the screen around the room the windows need (site/fit.js). The page the build wrote
// (site/prerender.mjs) makes room for the start windows already, and is fitted to that room
// before its first paint; the room grows only when a window needs more.
// The size is read only when the page has fitted the stage: read whenever a window is placed, it
// would force a layout of the page in the middle of the program's work, one in which a window
// just hidden loses its boxes, to build them again as it shows.
class Stage
{
public:
    explicit Stage(emscripten::val stage);

    const emscripten::val& node() const { return m_node; }
    Placement area() const { return m_area; }
    // The page has fitted the stage anew.
    void measure();
    // Asks the page to refit the stage at once, before the window is first placed on it, if it
    // needs more room than the stage has. A refit forces a layout of the page then and there.
    // True if it asked: the page has fitted the stage anew when this returns.
    bool makeRoomFor(const Placement& needed);
    // Asks the page to fit the stage into that part of the screen from now on (beside the
    // keypad), or into the whole screen again; at once, if that is a change. True if it asked.
    bool fitInto(const std::optional<Placement>& screenPart);
    // The screen the page last fitted the stage on, in CSS pixels.
    Placement screen() const;

private:
    emscripten::val m_node;
    Placement m_area{};
    Placement m_room{};
    std::optional<Placement> m_screenPart;
};
