/*
 * Plays a Scenario through a ScenarioDriver, recording failures as "line: what". run resets the
 * state and hands each step to step. step sends steps whose first word is an action to act and all
 * other steps to expect. A failed action stops the scenario, while failed checks are recorded and
 * the run goes on. m_boxesSeen counts the boxes already accounted for: box checks consume them in
 * order. Before each action and after the last step, any box beyond that count is reported as
 * unexpected.
 */
#include "ScenarioRunner.h"

#include "ScenarioDriver.h"

#include <cstddef>

namespace {

std::string quoted(const std::string& text)
{
    return "'" + text + "'";
}

// The text a step ends with: quoted, or else its last word beyond `words`.
bool textOf(const ScenarioStep& step, std::size_t words, std::string& text)
{
    if (step.text) {
        text = *step.text;
        return true;
    }
    if (step.words.size() > words) {
        text = step.words[words];
        return true;
    }
    return false;
}

bool isVerb(const ScenarioStep& step, const char* first, const char* second = nullptr)
{
    // With a second word, the verb matches only when the step has that word in second place.
    if (step.words.empty() || step.words[0] != first) {
        return false;
    }
    return second == nullptr || (step.words.size() > 1 && step.words[1] == second);
}

} // namespace

std::vector<std::string> ScenarioRunner::run(const Scenario& scenario)
{
    // The failures and the box count are reset so one runner can play several scenarios.
    m_failures.clear();
    m_boxesSeen = 0;
    for (const ScenarioStep& each : scenario.steps) {
        // Only an action or an unexpected box returns false, which skips the rest of the steps and
        // the final box check.
        if (!step(each)) {
            return m_failures;
        }
    }
    if (!scenario.steps.empty()) {
        // Catches a box shown after the last step that no box check consumed.
        noUnexpectedBox(scenario.steps.back());
    }
    return m_failures;
}

void ScenarioRunner::fail(const ScenarioStep& step, const std::string& what)
{
    m_failures.push_back(std::to_string(step.line) + ": " + what);
}

bool ScenarioRunner::resolve(const ScenarioStep& step, const std::string& word, Name& name)
{
    // "Login.name" splits at the first dot into window "Login" and element "name". A bare name is
    // looked up in whichever window is active.
    const auto dot = word.find('.');
    if (dot != std::string::npos) {
        name = {word.substr(0, dot), word.substr(dot + 1)};
    } else {
        name = {m_driver.activeWindow(), word};
        if (name.window.empty()) {
            fail(step, "no window is active to find " + word + " in; name its window");
            return false;
        }
    }
    if (!m_driver.element(name.window, name.element).exists) {
        fail(step, name.window + " has no element " + name.element);
        return false;
    }
    return true;
}

bool ScenarioRunner::noUnexpectedBox(const ScenarioStep& step)
{
    const std::vector<std::string> boxes = m_driver.boxes();
    // Only the first unseen box is named, but all of them are then marked seen so the same boxes
    // are not reported again.
    if (boxes.size() > m_boxesSeen) {
        fail(step, "a box nobody expected: " + quoted(boxes[m_boxesSeen]));
        m_boxesSeen = boxes.size();
        return false;
    }
    return true;
}

bool ScenarioRunner::step(const ScenarioStep& step)
{
    static const std::vector<std::string> kActions{"click", "type",  "retype", "press",
                                                   "close", "leave", "tap"};
    for (const std::string& action : kActions) {
        // readScenarios never yields a step without words, so words[0] exists.
        if (step.words[0] == action) {
            // A box the scenario did not check for fails the step before the action is taken.
            if (!noUnexpectedBox(step)) {
                return false;
            }
            return act(step);
        }
    }
    expect(step);
    return true;
}

bool ScenarioRunner::act(const ScenarioStep& step)
{
    const std::vector<std::string>& words = step.words;
    Name name;
    std::string text;
    // The forms with a fixed second word are tested before plain click, which takes exactly one
    // element word.
    if (isVerb(step, "click", "window") && words.size() == 3) {
        m_driver.clickCaption(words[2]);
    } else if (isVerb(step, "close", "window") && words.size() == 3) {
        m_driver.closeBox(words[2]);
    } else if (isVerb(step, "leave", "and") && words.size() == 4 && words[2] == "return") {
        m_driver.leaveAndReturn(words[3]);
    } else if (isVerb(step, "click") && words.size() == 2) {
        if (!resolve(step, words[1], name)) {
            return false;
        }
        m_driver.click(name.window, name.element);
    } else if ((isVerb(step, "type") || isVerb(step, "retype")) && words.size() >= 2 &&
               textOf(step, 2, text)) {
        if (!resolve(step, words[1], name)) {
            return false;
        }
        // Type insists that the focus is already in the field; retype does not check the focus.
        if (words[0] == "type") {
            const ScenarioDriver::Focus focus = m_driver.focus();
            if (focus.window != name.window || focus.element != name.element) {
                fail(step, "typing into " + name.element + " but the focus is in " + focus.window +
                               "." + focus.element);
                return false;
            }
            m_driver.type(name.window, name.element, text);
        } else {
            m_driver.retype(name.window, name.element, text);
        }
    } else if (isVerb(step, "press") && words.size() == 2) {
        if (!m_driver.press(words[1])) {
            fail(step, "no such key: " + words[1]);
            return false;
        }
    } else if (isVerb(step, "tap") && words.size() == 2) {
        if (!m_driver.tapKeypad(words[1])) {
            fail(step, "no such keypad key: " + words[1]);
            return false;
        }
    } else {
        fail(step, "a step this runner does not know");
        return false;
    }
    return true;
}

void ScenarioRunner::expect(const ScenarioStep& step)
{
    const std::vector<std::string>& words = step.words;
    Name name;
    std::string text;
    if (isVerb(step, "visible") || isVerb(step, "hidden") || isVerb(step, "text") ||
        isVerb(step, "colour") || isVerb(step, "drawn") || isVerb(step, "underlined")) {
        // A name that fails to resolve has already recorded its failure.
        if (words.size() < 2 || !resolve(step, words[1], name)) {
            return;
        }
        const ScenarioDriver::ElementState state = m_driver.element(name.window, name.element);
        // On screen: shown itself, and its window shown too.
        const bool onScreen = state.visible && m_driver.windowShown(name.window);
        if (words[0] == "visible" && !onScreen) {
            // Tells an element that is hidden itself apart from one inside a hidden window.
            fail(step, name.element + (state.visible ? " is in a hidden window" : " is hidden"));
        } else if (words[0] == "hidden" && onScreen) {
            fail(step, name.element + " is visible");
        } else if (words[0] == "colour") {
            if (textOf(step, 2, text) && state.colour != text) {
                fail(step, name.element + " is " + state.colour + ", not " + text);
            }
            // The early return keeps the text comparison below from running for colour checks.
            return;
        } else if (words[0] == "drawn" || words[0] == "underlined") {
            const std::string& shown = words[0] == "drawn" ? state.drawn : state.underlined;
            if (textOf(step, 2, text) && shown != text) {
                fail(step,
                     name.element + " " + words[0] + " " + quoted(shown) + ", not " + quoted(text));
            }
            return;
        }
        // "hidden" reaches here but compares no text; "visible" compares only when a text is
        // given.
        const bool wantsText = words[0] == "text" || words[0] == "visible";
        if (wantsText && textOf(step, 2, text) && state.text != text) {
            fail(step, name.element + " reads " + quoted(state.text) + ", not " + quoted(text));
        }
    } else if (isVerb(step, "focus") && words.size() >= 2) {
        const ScenarioDriver::Focus focus = m_driver.focus();
        // "none" only asks that no element has the focus, in any window.
        if (words[1] == "none") {
            if (!focus.element.empty()) {
                fail(step, "the focus is in " + focus.element);
            }
            return;
        }
        if (!resolve(step, words[1], name)) {
            return;
        }
        if (focus.window != name.window || focus.element != name.element) {
            fail(step, "the focus is in " + focus.window + "." + focus.element + ", not " +
                           name.window + "." + name.element);
        } else if (words.size() > 2 && (words[2] == "selected") != focus.selected) {
            fail(step, name.element + (focus.selected ? " is" : " is not") + " selected");
        }
    } else if (isVerb(step, "tabs")) {
        // This check presses Tab itself, so it moves the focus. It compares element names only and
        // stops at the first mismatch.
        for (std::size_t i = 1; i < words.size(); ++i) {
            m_driver.press("Tab");
            const ScenarioDriver::Focus focus = m_driver.focus();
            if (focus.element != words[i]) {
                fail(step, "Tab number " + std::to_string(i) + " went to " + focus.element +
                               ", not " + words[i]);
                return;
            }
        }
    } else if (isVerb(step, "active") && words.size() == 2) {
        const std::string active = m_driver.activeWindow();
        if (active != words[1]) {
            fail(step, "the active window is " + (active.empty() ? "none" : active));
        }
    } else if ((isVerb(step, "shown") || isVerb(step, "gone")) && words.size() == 2) {
        if (m_driver.windowShown(words[1]) != (words[0] == "shown")) {
            fail(step, words[1] + (words[0] == "shown" ? " is hidden" : " is on screen"));
        }
    } else if (isVerb(step, "box") && textOf(step, 1, text)) {
        const std::vector<std::string> boxes = m_driver.boxes();
        if (boxes.size() <= m_boxesSeen) {
            fail(step, "no box, where " + quoted(text) + " was expected");
        } else if (boxes[m_boxesSeen++] != text) {
            fail(step, "the box said " + quoted(boxes[m_boxesSeen - 1]));
        }
    } else if (isVerb(step, "spoken") && words.size() == 2 && textOf(step, 2, text)) {
        const std::vector<ScenarioDriver::Utterance> spoken = m_driver.spoken();
        if (spoken.empty()) {
            fail(step, "nothing was said, where " + quoted(text) + " was expected");
        } else if (spoken.back().text != text || spoken.back().language != words[1]) {
            fail(step, "the last words said were " + quoted(spoken.back().text) + " in " +
                           quoted(spoken.back().language));
        }
    } else if (isVerb(step, "ended") && words.size() == 1) {
        if (!m_driver.ended()) {
            fail(step, "the program goes on");
        }
    } else {
        // This includes known checks with word counts that none of the branches above accept.
        fail(step, "a step this runner does not know");
    }
}
