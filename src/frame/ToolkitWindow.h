#pragma once

#include "frame/Design.h"

#include <string_view>

class Element;

// A window as the front end's toolkit draws it. The frame decides when a window is shown,
// hidden, placed or activated (frame/WindowPlacement.h works out every place); the toolkit window
// only carries it out and answers what the platform says about it: which monitor it is on and
// where it stands.
class ToolkitWindow
{
public:
    virtual ~ToolkitWindow() = default;

    // The element the design names, or null.
    virtual Element* element(std::string_view name) = 0;
    // The element that has the keyboard focus in this window, or null.
    virtual Element* focusedElement() const = 0;

    // The area of the monitor a window of the program opens on (the desktop's primary monitor,
    // the page's stage), in the toolkit's coordinates.
    virtual Placement openingMonitorArea() const = 0;
    // The area of the monitor the window stands on now (hidden: where it would show).
    virtual Placement monitorArea() const = 0;
    // Where it stands now, border included: the child may have moved it.
    virtual Placement place() const = 0;
    virtual void moveTo(int left, int top) = 0;
    virtual void show() = 0;
    virtual void raise() = 0;
    // Asks the platform to make it the active window; the platform reports the activation later,
    // or not at all.
    virtual void activate() = 0;
    virtual void hide() = 0;
    // Tells assistive technology the window became active anew, for an activation handler run
    // while it already was active.
    virtual void presentAgain() = 0;
    // Asks the platform to close it, as its close box does.
    virtual void close() = 0;

    virtual bool isVisible() const = 0;
    virtual bool isActive() const = 0;
};
