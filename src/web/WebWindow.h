#pragma once

#include "frame/Design.h"
#include "web/Stage.h"
#include "web/EventListeners.h"
#include "web/WebElement.h"

#include <emscripten/val.h>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

// A window in the page: a classic border (title bar with caption and close box) whose outer size
// is the design's, a client area in the design's colour and font, and the design's elements in
// it. It carries out the keyboard rules inside the window (Tab and Shift+Tab, and the arrows on
// a push button, move the focus with wrap-around in tab order); what the child does to it as a
// window (a drag of its title bar among it) it reports, and it stands where it is told.
class WebWindow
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

    WebWindow(const FormDesign& design, const Stage& stage, Events events);
    ~WebWindow();

    WebWindow(const WebWindow&) = delete;
    WebWindow& operator=(const WebWindow&) = delete;

    // The element the design names, or null.
    WebElement* element(std::string_view name) const;

    void moveTo(int left, int top);
    Placement place() const;
    // The stage's area in its own pixels: the monitor of the page's windows.
    Placement stage() const;
    void show();
    void hide();
    void raise();
    bool isVisible() const;
    bool containsFocus() const;
    void setActiveLook(bool active);

    // The first element in tab order that can take the focus, or the window itself.
    void focusFirst();
    void focusWindow();
    // The element that last had the focus in this window, if it still can take it; else the
    // first.
    void restoreFocus();

    const emscripten::val& node() const { return m_node; }
    const FormDesign& design() const { return m_design; }

private:
    std::unique_ptr<WebElement> createElement(const ElementDesign& element);
    void identify(const WebElement& element) const;
    // The element drawn by exactly this node, if any.
    const WebElement* elementAt(const emscripten::val& node) const;
    // Whether the node is one of the desktop's own controls, which take the focus when pressed.
    bool isControl(const emscripten::val& node) const;
    // Whether the element at this place in the design can take the focus, or be clicked, now.
    bool isAble(std::size_t element) const;
    void moveFocus(int step);
    void onKeyDown(const emscripten::val& event);
    bool pressAccessKey(const emscripten::val& event);
    void startDrag(const emscripten::val& event);
    void drag(const emscripten::val& event);

    const FormDesign& m_design;
    const Stage& m_stage;
    Events m_events;
    emscripten::val m_node;
    emscripten::val m_titleBar;
    emscripten::val m_client;
    std::vector<std::unique_ptr<WebElement>> m_elements;
    EventListeners m_listeners;
    emscripten::val m_lastFocused = emscripten::val::null();
    bool m_swallowClick = false;
    bool m_dragging = false;
    double m_dragX = 0;
    double m_dragY = 0;
    int m_left = 0;
    int m_top = 0;
};
