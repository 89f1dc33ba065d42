// The scenario reader rejects every malformed line of malformed.scenarios,
// each for the reason its comment gives, and a table with no scenario at all:
// a runner never passes a check it could not read, nor a table with nothing
// in it.

#include "Scenario.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

constexpr std::string_view kRejected = "# rejected: ";

// The rejections the table's comments announce, one a line, in order.
std::string announcedRejections(const std::string& table)
{
    std::istringstream lines(table);
    std::string expected;
    std::string reason;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const auto start = line.find_first_not_of(' ');
        const std::string_view content =
            start == std::string::npos ? std::string_view{} : std::string_view(line).substr(start);
        if (content.substr(0, kRejected.size()) == kRejected) {
            reason = content.substr(kRejected.size());
        } else if (!reason.empty()) {
            expected +=
                (expected.empty() ? "" : "\n") + ("line " + std::to_string(number) + ": ") + reason;
            reason.clear();
        }
    }
    return expected;
}

int g_failures = 0;

void expectRejection(const char* what, const std::string& table, const std::string& expected)
{
    std::string error;
    const std::vector<Scenario> scenarios = readScenarios(table, error);
    if (error != expected || !scenarios.empty()) {
        std::printf("FAIL  %s\n  expected:\n%s\n  got (%zu scenarios):\n%s\n", what,
                    expected.c_str(), scenarios.size(), error.c_str());
        ++g_failures;
    } else {
        std::printf("PASS  %s\n", what);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s MALFORMED-TABLE\n", argv[0]);
        return 2;
    }
    std::ifstream file(argv[1]);
    std::stringstream table;
    table << file.rdbuf();
    const std::string expected = announcedRejections(table.str());
    if (expected.empty()) {
        std::fprintf(stderr, "%s announces no rejection\n", argv[1]);
        return 2;
    }
    expectRejection("each malformed line, for its reason", table.str(), expected);
    expectRejection("an empty table", "", "no scenario in the table");
    expectRejection("a table of comments only", "# nothing\n\n", "no scenario in the table");
    return g_failures == 0 ? 0 : 1;
}
