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

// Reads a scenario table; a line it cannot read is an error with its number.
std::vector<Scenario> readScenarios(std::string_view table, std::string& error);
