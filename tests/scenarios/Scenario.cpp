/*
 * Turns a text table into a list of Scenario values, one line at a time. A line beginning
 * "scenario " starts a new scenario. Any other line that is not blank and not a '#' comment
 * becomes a step of the latest scenario: its words, plus an optional quoted text. A step whose
 * first word names a check is measured against kChecks by malformation. Every rejected line is
 * collected with its number, and any rejection empties the whole result.
 */
#include "Scenario.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace {

// Splits on any run of whitespace through stream extraction, so empty or all-blank text gives no
// words.
std::vector<std::string> wordsOf(std::string_view text)
{
    std::vector<std::string> words;
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

// Strips spaces, tabs and carriage returns at both ends. For example, "  a b\r" gives first 2 and
// last 4, so substr(2, 3) is "a b"; an all-blank line gives an empty view.
std::string_view trimmed(std::string_view line)
{
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

// The trailing space is part of the match, so a line that is just "scenario" is not a header and
// is read as a step.
constexpr std::string_view kScenario = "scenario ";

// The shape of each check: what it must be given, what it may be given besides,
// and whether any number of further words may follow (the elements of "tabs").
struct CheckShape
{
    std::string_view verb;
    // Read in order until the first empty entry, so "ended" needs nothing and "box" needs one
    // argument.
    std::array<std::string_view, 2> needs;
    // One optional argument beyond the needs; empty when none is allowed.
    std::string_view mayHave;
    bool more = false;
};

// clang-format off
constexpr std::array kChecks{
    CheckShape{"visible", {"element"}, "text"},
    CheckShape{"hidden", {"element"}, {}},
    CheckShape{"text", {"element", "value"}, {}},
    CheckShape{"colour", {"field", "value"}, {}},
    CheckShape{"drawn", {"element", "value"}, {}},
    CheckShape{"underlined", {"element", "value"}, {}},
    CheckShape{"focus", {"element"}, "qualifier"},
    CheckShape{"tabs", {"element"}, {}, true},
    CheckShape{"active", {"window"}, {}},
    CheckShape{"shown", {"window"}, {}},
    CheckShape{"gone", {"window"}, {}},
    CheckShape{"box", {"text"}, {}},
    CheckShape{"spoken", {"language", "text"}, {}},
    CheckShape{"ended", {}, {}},
};
// clang-format on

constexpr std::array<std::string_view, 2> kFocusQualifiers{"selected", "unselected"};

// Why a check cannot be run as it is written; empty when it can (or when
// the step is not a check: the runner judges actions as it does them).
std::string malformation(const ScenarioStep& step)
{
    // The quoted text counts as the last argument, so "text field 'hi'" has the arguments
    // {"field", "hi"}.
    std::vector<std::string> arguments(step.words.begin() + 1, step.words.end());
    if (step.text) {
        arguments.push_back(*step.text);
    }
    // The first shape whose verb matches decides; an unknown first word passes here.
    for (const CheckShape& shape : kChecks) {
        if (step.words.front() != shape.verb) {
            continue;
        }
        std::size_t needed = 0;
        for (const std::string_view need : shape.needs) {
            if (need.empty()) {
                break;
            }
            // Counts the arguments against the needs in order, so "text field" fails with "text
            // without its value".
            if (arguments.size() <= needed) {
                return step.words.front() + " without its " + std::string(need);
            }
            ++needed;
        }
        // "focus none" takes no qualifier. Focus has one need, so by this point there is at least
        // one argument to look at.
        const bool none = shape.verb == "focus" && arguments.front() == "none";
        // For "visible element 'Hello'", needed is 1 and mayHave is "text", so most is 2 and two
        // arguments pass; a third would be one too many.
        const std::size_t most = needed + (shape.mayHave.empty() || none ? 0 : 1);
        if (!shape.more && arguments.size() > most) {
            return step.words.front() + " with a word too many";
        }
        // Focus allows at most two arguments, so the second one can only be the qualifier.
        if (shape.verb == "focus" && arguments.size() == 2 &&
            std::find(kFocusQualifiers.begin(), kFocusQualifiers.end(), arguments[1]) ==
                kFocusQualifiers.end()) {
            return "focus with an unknown qualifier: " + arguments[1];
        }
        return {};
    }
    return {};
}

} // namespace

std::vector<Scenario> readScenarios(std::string_view table, std::string& error)
{
    std::vector<Scenario> scenarios;
    std::vector<std::string> errors;
    // Each rejection reads "line N: why".
    const auto reject = [&errors](int number, const std::string& why) {
        errors.push_back("line " + std::to_string(number) + ": " + why);
    };
    int number = 0;
    // Lines of the last scenario, read or rejected.
    int linesOfLast = 0;
    while (!table.empty()) {
        const auto end = table.find('\n');
        const std::string_view line = trimmed(table.substr(0, end));
        // A final line without a newline is still read, and a trailing newline adds no extra empty
        // line.
        table = end == std::string_view::npos ? std::string_view{} : table.substr(end + 1);
        // Numbering counts blank and comment lines too, so each number matches the line in the
        // table.
        ++number;
        // Only a '#' as the first non-blank character makes a comment.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (line.substr(0, kScenario.size()) == kScenario) {
            // A scenario with no step lines is reported against its own header line when the next
            // header arrives.
            if (!scenarios.empty() && linesOfLast == 0) {
                reject(scenarios.back().line, "a scenario without steps");
            }
            linesOfLast = 0;
            scenarios.push_back({std::string(line.substr(kScenario.size())), number, {}});
            continue;
        }
        if (scenarios.empty()) {
            reject(number, "a step before any scenario");
            continue;
        }
        // Counted before the step is checked. A scenario whose steps are all rejected is therefore
        // not also reported as having no steps.
        ++linesOfLast;
        ScenarioStep step{number, {}, std::nullopt};
        // The text runs from the first quote to the last, so "box 'it's done'" has the text "it's
        // done". Words come only from before the opening quote, and anything after the closing
        // quote is dropped.
        const auto open = line.find('\'');
        if (open != std::string_view::npos) {
            const auto close = line.rfind('\'');
            if (close == open) {
                reject(number, "a text without its closing quote");
                continue;
            }
            step.text = std::string(line.substr(open + 1, close - open - 1));
            step.words = wordsOf(line.substr(0, open));
        } else {
            step.words = wordsOf(line);
        }
        if (step.words.empty()) {
            // This happens for example with a line that is only "'hello'".
            reject(number, "a text without a step");
            continue;
        }
        if (const std::string why = malformation(step); !why.empty()) {
            reject(number, why);
            continue;
        }
        scenarios.back().steps.push_back(std::move(step));
    }
    // The last scenario gets the same check, since no further header follows it.
    if (!scenarios.empty() && linesOfLast == 0) {
        reject(scenarios.back().line, "a scenario without steps");
    }
    // Only added when nothing else was rejected; a table of stray steps reports those steps
    // instead.
    if (scenarios.empty() && errors.empty()) {
        errors.push_back("no scenario in the table");
    }
    // Every line the reader cannot read, one a line, so that a table shows all its faults at once.
    error.clear();
    for (const std::string& each : errors) {
        error += (error.empty() ? "" : "\n") + each;
    }
    // The result is all or nothing: any error returns no scenarios at all.
    return errors.empty() ? scenarios : std::vector<Scenario>{};
}
