#pragma once

#include "frame/WindowPlacement.h"
#include "web/EventListeners.h"

#include <emscripten/val.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// The drill's keypad in the page (#keypad, site/index.html): the frame's twelve keys as buttons
// with the windows' classic faces, where and as large as the frame says. A key never takes the
// focus, so that the entry field keeps it: the press is refused the focus, and the key reports
// its click (a finger's, a mouse's, a screen reader's) by its place among the frame's keys.
// Its keys are made the first time it shows: on a screen that never shows it the page stays as it
// was.
class WebKeypad
{
public:
    explicit WebKeypad(std::function<void(std::size_t key)> pressed);

    WebKeypad(const WebKeypad&) = delete;
    WebKeypad& operator=(const WebKeypad&) = delete;

    // Where it stands and how large its keys are, from the frame; kept while it is hidden.
    void place(const KeypadRoom& room);
    // Shows it, once it has a place.
    void show(bool shown);
    bool isShown() const;

private:
    void build();
    void layOut();
    // The key the event is on, by its place among the frame's keys; none between the keys.
    std::optional<std::size_t> keyOf(const emscripten::val& event) const;

    std::function<void(std::size_t key)> m_pressed;
    emscripten::val m_node;
    std::vector<emscripten::val> m_keys;
    std::optional<KeypadRoom> m_room;
    bool m_wanted = false;
    bool m_built = false;
    EventListeners m_listeners;
};
