#pragma once

#include "frame/OnOffChoice.h"
#include "web/EventListeners.h"

#include <emscripten/val.h>

#include <functional>
#include <string_view>

// A switch on the backdrop (a button in #switches, site/index.html) with which a teacher turns a
// part of the program on or off on this device: the keypad, the voice. Whether the part is on is
// an OnOffChoice: the page's address forces it (`?tastierino=1`, `?voce=0`), else what the teacher
// chose last on this device (kept in the browser's storage), else what the device suggests. The
// button shows it (aria-pressed); pressed, it turns the part the other way and remembers that,
// unless the address forces it (the teacher's press then holds for the page alone). A press leaves
// the focus where it was, in the child's window.
class TeacherSwitch
{
public:
    struct Names
    {
        const char* buttonId;   // the button in #switches
        const char* parameter;  // in the page's address: "1" on, "0" off
        const char* storageKey; // on this device: "1" or "0"
    };

    // `changed` runs each time the part goes on or off after this: turned by the teacher, suggested
    // by the device, or made unavailable. Shows the switches.
    TeacherSwitch(const Names& names, bool suggested, std::function<void(bool on)> changed);

    TeacherSwitch(const TeacherSwitch&) = delete;
    TeacherSwitch& operator=(const TeacherSwitch&) = delete;

    // On, and to be had on this device.
    bool isOn() const;
    const OnOffChoice& choice() const { return m_choice; }
    // What the device suggests now (the keypad: a first touch).
    void suggest(bool on);
    // The part cannot be had on this device (the voice: no Italian one): the switch says why, with
    // the reason as its description, shows off and does nothing when pressed; until it can again.
    void makeUnavailable(std::string_view reason);
    void makeAvailable();
    bool isAvailable() const { return m_available; }

private:
    void turn();
    // After any change of the choice or of what is available: the button, and `changed` if the
    // part went on or off.
    void update(bool wasOn);

    const Names m_names;
    OnOffChoice m_choice;
    bool m_available = true;
    std::function<void(bool on)> m_changed;
    emscripten::val m_button;
    EventListeners m_listeners;
};
