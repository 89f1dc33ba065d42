#pragma once

#include "frame/Design.h"
#include "web/EventListeners.h"
#include "web/WebElement.h"
#include "web/WebKeyboard.h"
#include "web/WebTitleBar.h"

#include <emscripten/val.h>

#include <functional>
#include <string_view>

class Stage;
class WindowStack;

// A window drawn in the page, as a <section> on the stage: a classic border whose outer size is
// the design's, the title bar (WebTitleBar), a client area in the design's colour and font, and
// the design's elements in it (WebElementFactory); the keyboard within it is WebKeyboard's. What
// the child does to it as a window (a press, the focus coming in or going, its close box, a drag
// of its title bar) it reports; it stands where it is told, and lies where the stack puts it.
class FormSection
{
public:
    struct Events
    {
        std::function<void(const ElementDesign&)> clicked; // a speed or push button clicked
        // A press, before it reaches its target (which may take the focus itself, or not);
        // true: it goes no further (no click follows).
        std::function<bool(bool targetTakesFocus)> pressed;
        std::function<void()> keyPressed;     // a key, before the element with the focus acts on it
        std::function<void()> focusEntered;   // the focus came in from elsewhere
        std::function<void()> focusLeft;      // the focus went elsewhere, or the page lost it
        std::function<void()> closeRequested; // its close box
        // Its title bar dragged: where the window would stand now.
        std::function<void(int left, int top)> dragged;
    };

    FormSection(const FormDesign& design, const Stage& stage, WindowStack& stack, Events events);
    ~FormSection();

    FormSection(const FormSection&) = delete;
    FormSection& operator=(const FormSection&) = delete;

    // The element the design names, or null.
    WebElement* element(std::string_view name) const;
    // The element with the focus, or null where none of this window's has it.
    WebElement* focusedElement() const;
    void keypadShows(bool shows);

    void moveTo(int left, int top);
    Placement place() const;
    // The stage's area in its own pixels: the monitor of the page's windows.
    Placement stage() const;
    void show();
    void hide();
    // Above every other window of the program.
    void raise();
    bool isVisible() const;
    bool containsFocus() const;
    void setActiveLook(bool active);

    // The first element in tab order that can take the focus, or the window itself.
    void focusFirst();
    // The element that last had the focus in this window, if it still can take it; else the
    // first.
    void restoreFocus();

private:
    // Whether the node is one of the desktop's own controls, which take the focus when pressed.
    bool isControl(const emscripten::val& node) const;
    WebTitleBar::Events titleBarEvents();

    const FormDesign& m_design;
    const Stage& m_stage;
    WindowStack& m_stack;
    Events m_events;
    emscripten::val m_node;
    WebTitleBar m_titleBar;
    emscripten::val m_client;
    WebElements m_elements;
    WebKeyboard m_keyboard;
    EventListeners m_listeners;
    bool m_swallowClick = false;
    int m_left = 0;
    int m_top = 0;
};
