#pragma once

#include "web/EventListeners.h"

#include <emscripten/val.h>

#include <functional>
#include <string_view>

// The error box: the page's modal dialog with the caption, the stop sign, the message as plain
// text (read out once the box is open, site/main.js) and one "OK". Only "OK", or Enter or Space on
// it, closes it: Escape does nothing, and Tab stays on "OK". It does not block: the handler that
// failed has ended already, and the page goes on once the box is answered.
class WebErrorBox
{
public:
    explicit WebErrorBox(std::function<void()> closed);

    WebErrorBox(const WebErrorBox&) = delete;
    WebErrorBox& operator=(const WebErrorBox&) = delete;

    void show(std::string_view caption, std::string_view message);
    bool isOpen() const;

private:
    emscripten::val m_dialog;
    emscripten::val m_caption;
    emscripten::val m_message;
    emscripten::val m_ok;
    std::function<void()> m_closed;
    EventListeners m_listeners;
};
