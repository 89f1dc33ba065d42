#pragma once

#include "frame/Design.h"
#include "web/WebElement.h"

#include <emscripten/val.h>

#include <cstddef>

// Where the keyboard focus goes within one window, as the design's rules answer
// (frame/WindowRules.h): Tab and Shift+Tab, and the arrows on a push button, move it to the next
// element in tab order that can take it, round from the last to the first, and never out to the
// browser's own controls; Alt and a letter click the button the design gives that key ("Alt+A").
// When the window is given the focus, it goes to the first element in tab order, or back to the
// one that last had it.
class WebKeyboard
{
public:
    // The window's node takes the focus where no element can.
    WebKeyboard(const FormDesign& design, const WebElements& elements,
                const emscripten::val& window);

    WebKeyboard(const WebKeyboard&) = delete;
    WebKeyboard& operator=(const WebKeyboard&) = delete;

    // A key went down in the window, after the element with the focus had it.
    void keyDown(const emscripten::val& event);
    // The focus came to this node of the window (the window's own, or one of its elements').
    void focusCameTo(const emscripten::val& node);

    void focusFirst();
    // The element that last had the focus in this window, if it still can take it; else the
    // first.
    void restoreFocus();

private:
    bool isAble(std::size_t element) const;
    void moveFocus(int step);
    bool pressAccessKey(const emscripten::val& event);

    const FormDesign& m_design;
    const WebElements& m_elements;
    emscripten::val m_window;
    emscripten::val m_lastFocused = emscripten::val::null();
};
