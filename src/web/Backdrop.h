#pragma once

#include "frame/Design.h"

#include <emscripten/val.h>

// The stage the windows stand on, and its size in its own pixels. The size is read only when the
// page has fitted the stage to the screen (site/fit.js): read whenever a window is placed, it
// would force a layout of the page in the middle of the program's work, one in which a window
// just hidden loses its boxes, to build them again as it shows.
class Backdrop
{
public:
    explicit Backdrop(emscripten::val stage);

    const emscripten::val& node() const { return m_node; }
    Placement area() const { return m_area; }
    // The page has fitted the stage anew.
    void measure();

private:
    emscripten::val m_node;
    Placement m_area{};
};
