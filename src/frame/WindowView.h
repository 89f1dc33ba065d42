#pragma once

#include <string_view>

class Element;

// A window as the front end draws it. The frame decides when a window is
// shown, hidden or activated; the view only carries it out and answers
// what the platform says about it.
class WindowView
{
public:
    virtual ~WindowView() = default;

    // The element the design names, or null.
    virtual Element* element(std::string_view name) = 0;

    // Centred on its screen, shown, on top and asked to become active.
    virtual void showCentred() = 0;
    // Keeps its place relative to its monitor, on the monitor `other` is on.
    virtual void moveOntoMonitorOf(const WindowView& other) = 0;
    virtual void show() = 0;
    virtual void raise() = 0;
    // Asks the platform to make it the active window; the platform reports
    // the activation later, or not at all.
    virtual void activate() = 0;
    virtual void hide() = 0;
    // Tells assistive technology the window became active anew, for an
    // activation handler run while it already was active.
    virtual void presentAgain() = 0;
    // Asks the platform to close it, as its close box does.
    virtual void close() = 0;

    virtual bool isVisible() const = 0;
    virtual bool isActive() const = 0;
};
