#pragma once

#include "web/EventListeners.h"

#include <emscripten/val.h>

#include <functional>

// The first press of a finger or a pen anywhere on the page, told once that press has ended and
// its click has been delivered: what the page changes then (the keypad showing, the stage
// refitted beside it) must not move what that finger was on while it was still on it.
class FirstTouch
{
public:
    explicit FirstTouch(std::function<void()> touched);

    FirstTouch(const FirstTouch&) = delete;
    FirstTouch& operator=(const FirstTouch&) = delete;

private:
    std::function<void()> m_touched;
    bool m_pressed = false;
    bool m_told = false;
    EventListeners m_listeners;
};
