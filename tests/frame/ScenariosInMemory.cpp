// The whole-drill scenarios on the in-memory front end: the frame, both
// windows and the core, with no toolkit at all.

#include "MemoryDriver.h"
#include "ScenarioRunner.h"

#include <cstdio>
#include <fstream>
#include <sstream>

int main(int argc, char* argv[])
{
    // Exactly one argument is expected: the path of the scenario table. Exit code 2 marks usage
    // and table errors, apart from 1 for failed scenarios.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SCENARIO-TABLE\n", argv[0]);
        return 2;
    }
    std::ifstream file(argv[1]);
    std::stringstream table;
    table << file.rdbuf();
    std::string error;
    const std::vector<Scenario> scenarios = readScenarios(table.str(), error);
    if (!error.empty() || scenarios.empty()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.empty() ? "no scenario" : error.c_str());
        return 2;
    }

    int failed = 0;
    for (const Scenario& scenario : scenarios) {
        // Each scenario gets a fresh driver, so no state carries from one scenario to the next.
        MemoryDriver driver;
        const std::vector<std::string> failures = ScenarioRunner(driver).run(scenario);
        std::printf("%s  %s\n", failures.empty() ? "PASS" : "FAIL", scenario.name.c_str());
        for (const std::string& failure : failures) {
            // Each failure is prefixed with the table's path.
            std::printf("      %s:%s\n", argv[1], failure.c_str());
        }
        failed += failures.empty() ? 0 : 1;
    }
    std::printf("%zu scenarios, %d failed\n", scenarios.size(), failed);
    // The run succeeds only when every scenario passed.
    return failed == 0 ? 0 : 1;
}
