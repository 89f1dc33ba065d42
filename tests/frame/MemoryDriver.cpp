/*
 * Runs scenario steps against the in-memory front end. Each action finds a window by its design
 * name through the front end, then passes the click, keystroke or activation to that window or to
 * the front end. Each query reads back what the front end keeps: parts, focus, boxes and
 * utterances. An action on a window that does not exist stops the whole run, while element reports
 * an empty state. Key presses go to whichever window is active at that moment, so they depend on
 * the activation steps before them.
 */
#include "MemoryDriver.h"

#include "MemoryWindow.h"

#include "frame/Caption.h"
#include "frame/Keypad.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

std::string hexColour(const Colour& colour)
{
    // Each channel becomes two lowercase hex digits, high nibble first: red 255, green 16, blue 0
    // gives "#" + "ff" + "10" + "00" = "#ff1000".
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint8_t channel : {colour.red, colour.green, colour.blue}) {
        text += kDigits[channel / 16];
        text += kDigits[channel % 16];
    }
    return text;
}

// A label as the memory front end would draw it, by the same rule as every front end.
void drawLabel(std::string_view text, ScenarioDriver::ElementState& state)
{
    // drawn gets the text of every run; underlined gets only the text of the underlined runs,
    // joined in order.
    for (const Caption::Run& run : Caption::runs(text)) {
        state.drawn += run.text;
        if (run.underlined) {
            state.underlined += run.text;
        }
    }
}

// Besides Alt with one capital letter, these are the only key names press accepts.
const std::array<std::string_view, 6> kKeys{"Tab",   "Shift+Tab", "Return",
                                            "Enter", "Space",     "Escape"};

} // namespace

MemoryDriver::MemoryDriver()
{
    m_drill.start();
}

MemoryWindow& MemoryDriver::window(const std::string& name) const
{
    // A missing window prints its name and aborts instead of returning null, so every action can
    // use the result directly.
    MemoryWindow* found = m_frontEnd.window(name);
    if (found == nullptr) {
        std::fprintf(stderr, "No window named %s\n", name.c_str());
        std::abort();
    }
    return *found;
}

void MemoryDriver::click(const std::string& window, const std::string& element)
{
    MemoryWindow& target = this->window(window);
    target.click(*target.part(element));
}

void MemoryDriver::type(const std::string& window, const std::string&, const std::string& text)
{
    // The field name is not used: the text goes to the window as a whole.
    this->window(window).type(text);
}

void MemoryDriver::retype(const std::string& window, const std::string& field,
                          const std::string& text)
{
    MemoryWindow& target = this->window(window);
    MemoryWindow::Part& part = *target.part(field);
    // The field is clicked before it is cleared and typed into, so the new text replaces its
    // content.
    target.click(part);
    target.clearField(part);
    target.type(text);
}

bool MemoryDriver::press(const std::string& key)
{
    // Exactly "Alt+" and one capital: "Alt+R" has size 5, the prefix at 0 and 'R' in A..Z; "Alt+r"
    // and "Alt+Tab" fail here and are not in kKeys either, so they are refused.
    const bool accessKey =
        key.size() == 5 && key.rfind("Alt+", 0) == 0 && key[4] >= 'A' && key[4] <= 'Z';
    if (!accessKey && std::find(kKeys.begin(), kKeys.end(), key) == kKeys.end()) {
        return false;
    }
    // A known key with no active window is dropped but still returns true, so false means only an
    // unknown key name.
    if (MemoryWindow* active = m_frontEnd.active()) {
        active->pressKey(key);
    }
    return true;
}

void MemoryDriver::clickCaption(const std::string& window)
{
    m_frontEnd.activate(this->window(window));
}

void MemoryDriver::closeBox(const std::string& window)
{
    this->window(window).close();
}

void MemoryDriver::leaveAndReturn(const std::string& window)
{
    m_frontEnd.leaveAndReturn(this->window(window));
}

ScenarioDriver::ElementState MemoryDriver::element(const std::string& window,
                                                   const std::string& name)
{
    // Unlike the actions, a missing window or part gives a default ElementState instead of
    // aborting.
    MemoryWindow* target = m_frontEnd.window(window);
    const MemoryWindow::Part* part = target != nullptr ? target->part(name) : nullptr;
    if (part == nullptr) {
        return {};
    }
    const bool field = part->design->kind == ElementKind::EntryField;
    ElementState state{
        true, part->visible, part->text, field ? hexColour(part->colour) : std::string(), {}, {}};
    if (part->design->kind == ElementKind::Label) {
        drawLabel(part->text, state);
    }
    return state;
}

ScenarioDriver::Focus MemoryDriver::focus()
{
    const MemoryWindow* active = m_frontEnd.active();
    if (active == nullptr) {
        return {};
    }
    const MemoryWindow::Part* part = active->focus();
    if (part == nullptr) {
        // An active window with no focused part reports its name and no element.
        return {std::string(active->form().design().name), {}, false};
    }
    return {std::string(active->form().design().name), std::string(part->design->name),
            part->selected && !part->text.empty()};
}

std::string MemoryDriver::activeWindow()
{
    const MemoryWindow* active = m_frontEnd.active();
    return active != nullptr ? std::string(active->form().design().name) : std::string();
}

bool MemoryDriver::windowShown(const std::string& window)
{
    return this->window(window).isVisible();
}

bool MemoryDriver::tapKeypad(const std::string& key)
{
    const std::span<const KeypadKey> keys = Keypad::keys();
    // The key is sent by its index in Keypad::keys(); a name that is not found sends nothing and
    // returns false.
    for (std::size_t index = 0; index < keys.size(); ++index) {
        if (keys[index].name == key) {
            m_frontEnd.pressKeypadKey(index);
            return true;
        }
    }
    return false;
}

std::vector<ScenarioDriver::Utterance> MemoryDriver::spoken()
{
    std::vector<Utterance> said;
    for (const MemoryVoice::Utterance& each : m_frontEnd.heard().said()) {
        said.push_back({each.text, each.language});
    }
    return said;
}
