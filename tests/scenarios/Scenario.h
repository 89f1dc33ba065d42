#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One line of a scenario: its words, and the quoted text at its end if any.
struct ScenarioStep
{
    int line = 0;
    std::vector<std::string> words;
    std::optional<std::string> text;
};

// A whole drill from a freshly started program; see drill.scenarios.
struct Scenario
{
    std::string name;
    int line = 0;
    std::vector<ScenarioStep> steps;
};

// Reads a scenario table. Each line it cannot read (a check without its
// value, an unknown qualifier, ...) is a line of `error`, with its number;
// a table with no scenario, or a scenario with no steps, is an error too.
std::vector<Scenario> readScenarios(std::string_view table, std::string& error);
