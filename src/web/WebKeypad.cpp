#include "web/WebKeypad.h"

#include "frame/Keypad.h"
#include "web/Dom.h"

#include <string>
#include <utility>

using emscripten::val;

namespace {

constexpr int kPrimaryButton = 0;

} // namespace

WebKeypad::WebKeypad(std::function<void(std::size_t key)> pressed)
    : m_pressed(std::move(pressed)), m_node(dom::byId("keypad"))
{
}

void WebKeypad::build()
{
    if (m_built) {
        return;
    }
    m_built = true;
    const auto keys = Keypad::keys();
    for (std::size_t index = 0; index < keys.size(); ++index) {
        val key = dom::create("button", "key");
        dom::setClass(key, "erase", keys[index].stroke == KeyStroke::Backspace);
        dom::setAttribute(key, "type", "button");
        dom::setAttribute(key, "tabindex", "-1");
        dom::setAttribute(key, "aria-label", keys[index].name);
        dom::setText(key, keys[index].caption);
        // The press would take the focus from the entry field: refused, for a finger (its
        // pointerdown) and a mouse (its mousedown) alike. The click still comes.
        m_listeners.listen(key, "pointerdown", [key](const val& event) {
            dom::preventDefault(event);
            if (dom::button(event) == kPrimaryButton) {
                dom::setClass(key, "pressed", true);
            }
        });
        m_listeners.listen(key, "mousedown", [](const val& event) { dom::preventDefault(event); });
        for (const char* end : {"pointerup", "pointerleave", "pointercancel"}) {
            m_listeners.listen(key, end,
                               [key](const val&) { dom::setClass(key, "pressed", false); });
        }
        m_listeners.listen(key, "click", [this, index](const val&) { m_pressed(index); });
        dom::append(m_node, key);
    }
}

void WebKeypad::place(const KeypadRoom& room)
{
    m_room = room;
    layOut();
}

void WebKeypad::show(bool shown)
{
    m_wanted = shown;
    layOut();
}

bool WebKeypad::isShown() const
{
    return m_wanted && m_room.has_value();
}

void WebKeypad::layOut()
{
    if (!isShown()) {
        dom::setHidden(m_node, true);
        return;
    }
    build();
    dom::place(m_node, m_room->area);
    dom::setPixels(m_node, "--key-size", m_room->keySize);
    dom::setPixels(m_node, "--key-gap", m_room->gap);
    dom::setPixels(m_node, "--key-caption", Keypad::captionPixels(m_room->keySize));
    dom::setAttribute(m_node, "data-side", m_room->side == KeypadSide::Right ? "right" : "below");
    dom::setHidden(m_node, false);
}
