#include "Scenario.h"

#include <sstream>

namespace {

std::vector<std::string> wordsOf(std::string_view text)
{
    std::vector<std::string> words;
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

std::string_view trimmed(std::string_view line)
{
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

constexpr std::string_view kScenario = "scenario ";

} // namespace

std::vector<Scenario> readScenarios(std::string_view table, std::string& error)
{
    std::vector<Scenario> scenarios;
    int number = 0;
    while (!table.empty()) {
        const auto end = table.find('\n');
        const std::string_view line = trimmed(table.substr(0, end));
        table = end == std::string_view::npos ? std::string_view{} : table.substr(end + 1);
        ++number;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (line.substr(0, kScenario.size()) == kScenario) {
            scenarios.push_back({std::string(line.substr(kScenario.size())), number, {}});
            continue;
        }
        if (scenarios.empty()) {
            error = "line " + std::to_string(number) + ": a step before any scenario";
            return {};
        }
        ScenarioStep step{number, {}, std::nullopt};
        const auto open = line.find('\'');
        if (open != std::string_view::npos) {
            const auto close = line.rfind('\'');
            if (close == open) {
                error = "line " + std::to_string(number) + ": a text without its closing quote";
                return {};
            }
            step.text = std::string(line.substr(open + 1, close - open - 1));
            step.words = wordsOf(line.substr(0, open));
        } else {
            step.words = wordsOf(line);
        }
        scenarios.back().steps.push_back(std::move(step));
    }
    return scenarios;
}
