#include "web/TeacherSwitch.h"

#include "web/Dom.h"

#include <optional>
#include <string>
#include <utility>

using emscripten::val;

TeacherSwitch::TeacherSwitch(const Names& names, bool suggested,
                             std::function<void(bool on)> changed)
    : m_names(names), m_choice{dom::addressOnOff(names.parameter),
                               dom::storedOnOff(names.storageKey), suggested},
      m_changed(std::move(changed)), m_button(dom::byId(names.buttonId))
{
    // As the keypad's keys, it leaves the focus where the child has it: the window stays active.
    dom::setAttribute(m_button, "tabindex", "-1");
    m_listeners.listen(m_button, "pointerdown", dom::preventDefault);
    m_listeners.listen(m_button, "mousedown", dom::preventDefault);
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
        dom::storeOnOff(m_names.storageKey, on);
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
