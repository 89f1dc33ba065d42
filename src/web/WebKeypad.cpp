#include "web/WebKeypad.h"

#include "frame/Keypad.h"
#include "web/Dom.h"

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
    for (const KeypadKey& each : Keypad::keys()) {
        val key = dom::create("button", "key");
        dom::setClass(key, "erase", each.stroke == KeyStroke::Backspace);
        dom::setAttribute(key, "type", "button");
        dom::setAttribute(key, "tabindex", "-1");
        dom::setAttribute(key, "aria-label", each.name);
        dom::setText(key, each.caption);
        dom::append(m_node, key);
        m_keys.push_back(std::move(key));
    }
    // The press would take the focus from the entry field: refused, for a finger (its
    // pointerdown) and a mouse (its mousedown) alike, on a key or between the keys. The click
    // still comes.
    m_listeners.listen(m_node, "pointerdown", [this](const val& event) {
        dom::preventDefault(event);
        const std::optional<std::size_t> key = keyOf(event);
        if (key.has_value() && dom::button(event) == kPrimaryButton) {
            dom::setClass(m_keys[*key], "pressed", true);
        }
    });
    m_listeners.listen(m_node, "mousedown", dom::preventDefault);
    for (const char* end : {"pointerup", "pointerout", "pointercancel"}) {
        m_listeners.listen(m_node, end, [this](const val& event) {
            if (const std::optional<std::size_t> key = keyOf(event)) {
                dom::setClass(m_keys[*key], "pressed", false);
            }
        });
    }
    m_listeners.listen(m_node, "click", [this](const val& event) {
        if (const std::optional<std::size_t> key = keyOf(event)) {
            m_pressed(*key);
        }
    });
}

std::optional<std::size_t> WebKeypad::keyOf(const val& event) const
{
    const val target = dom::target(event);
    for (std::size_t index = 0; index < m_keys.size(); ++index) {
        if (m_keys[index].strictlyEquals(target)) {
            return index;
        }
    }
    return std::nullopt;
}

// The frame places the keypad each time the page is fitted, and the program's windows show
// in the middle of a handler: only a change touches the page.
void WebKeypad::place(const KeypadRoom& room)
{
    if (m_room == room) {
        return;
    }
    m_room = room;
    layOut();
}

void WebKeypad::show(bool shown)
{
    if (m_wanted == shown) {
        return;
    }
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
    dom::setHidden(m_node, false);
}
