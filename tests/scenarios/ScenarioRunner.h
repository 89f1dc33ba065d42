#pragma once

#include "Scenario.h"

#include <string>
#include <vector>

class ScenarioDriver;

// Runs one scenario's steps on a front end's driver; each failure is a line
// "LINE: what was expected, what was found". The scenario stops at the first
// failed action.
class ScenarioRunner
{
public:
    explicit ScenarioRunner(ScenarioDriver& driver) : m_driver(driver) {}

    std::vector<std::string> run(const Scenario& scenario);

private:
    struct Name
    {
        std::string window;
        std::string element;
    };

    bool step(const ScenarioStep& step);
    bool act(const ScenarioStep& step);
    void expect(const ScenarioStep& step);
    bool resolve(const ScenarioStep& step, const std::string& word, Name& name);
    bool noUnexpectedBox(const ScenarioStep& step);
    void fail(const ScenarioStep& step, const std::string& what);

    ScenarioDriver& m_driver;
    std::vector<std::string> m_failures;
    std::size_t m_boxesSeen = 0;
};
