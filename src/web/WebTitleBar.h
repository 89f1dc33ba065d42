#pragma once

#include "frame/Design.h"
#include "web/Dom.h"
#include "web/EventListeners.h"

#include <emscripten/val.h>

#include <functional>
#include <string>

class Stage;

// A window's title bar, which the page draws itself as it has no window manager: the caption, the
// close box, and the drag of the bar that moves the window. It reports the close box and each step
// of a drag; it moves nothing itself.
class WebTitleBar
{
public:
    struct Events
    {
        std::function<void()> closeRequested;
        // How far the window would move now, in the stage's own pixels.
        std::function<void(int dx, int dy)> dragged;
    };

    // Appends the bar to the window's node.
    WebTitleBar(const FormDesign& design, const emscripten::val& window, const Stage& stage,
                Events events);

    WebTitleBar(const WebTitleBar&) = delete;
    WebTitleBar& operator=(const WebTitleBar&) = delete;

    // The page id of the caption, which names the window.
    const std::string& captionId() const { return m_captionId; }

private:
    void startDrag(const emscripten::val& event);
    void drag(const emscripten::val& event);

    const Stage& m_stage;
    Events m_events;
    std::string m_captionId;
    emscripten::val m_node;
    EventListeners m_listeners;
    bool m_dragging = false;
    // Where the pointer was when the window last moved, in the screen's pixels.
    dom::Point m_dragFrom;
};
