#include "web/TeacherSwitch.h"

#include "web/Dom.h"

#include <optional>
#include <string>
#include <utility>

using emscripten::val;

namespace {

constexpr const char* kOn = "1";
constexpr const char* kOff = "0";

// "1" or "0"; anything else says nothing.
std::optional<bool> onOff(const std::optional<std::string>& text)
{
    if (text == kOn) {
        return true;
    }
    if (text == kOff) {
        return false;
    }
    return std::nullopt;
}

} // namespace

TeacherSwitch::TeacherSwitch(const Names& names, bool suggested,
                             std::function<void(bool on)> changed)
    : m_names(names), m_choice{onOff(dom::addressParameter(names.parameter)),
                               onOff(dom::stored(names.storageKey)), suggested},
      m_changed(std::move(changed)), m_button(dom::byId(names.buttonId))
{
    // As the keypad's keys, it leaves the focus where the child has it: the window stays active.
    dom::setAttribute(m_button, "tabindex", "-1");
    m_listeners.listen(m_button, "pointerdown",
                       [](const val& event) { dom::preventDefault(event); });
    m_listeners.listen(m_button, "mousedown", [](const val& event) { dom::preventDefault(event); });
    m_listeners.listen(m_button, "click", [this](const val&) { turn(); });
    dom::setAttribute(m_button, "aria-pressed", isOn() ? "true" : "false");
    dom::setHidden(dom::byId("switches"), false);
}

bool TeacherSwitch::isOn() const
{
    return m_available && m_choice.isOn();
}

void TeacherSwitch::suggest(bool on)
{
    const bool wasOn = isOn();
    m_choice.suggested = on;
    update(wasOn);
}

void TeacherSwitch::makeUnavailable(std::string_view reason)
{
    const bool wasOn = isOn();
    m_available = false;
    dom::setAttribute(m_button, "aria-disabled", "true");
    dom::setAttribute(m_button, "title", reason);
    update(wasOn);
}

void TeacherSwitch::makeAvailable()
{
    const bool wasOn = isOn();
    m_available = true;
    dom::removeAttribute(m_button, "aria-disabled");
    dom::removeAttribute(m_button, "title");
    update(wasOn);
}

// The teacher's press: the other way from what shows. Forced by the address, the press holds for
// this page; else it is what this device remembers.
void TeacherSwitch::turn()
{
    if (!m_available) {
        return;
    }
    const bool wasOn = isOn();
    const bool on = !wasOn;
    if (m_choice.forced.has_value()) {
        m_choice.forced = on;
    } else {
        m_choice.remembered = on;
        dom::store(m_names.storageKey, on ? kOn : kOff);
    }
    update(wasOn);
}

void TeacherSwitch::update(bool wasOn)
{
    const bool on = isOn();
    dom::setAttribute(m_button, "aria-pressed", on ? "true" : "false");
    if (on != wasOn && m_changed) {
        m_changed(on);
    }
}
