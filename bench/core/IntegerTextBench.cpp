// TextToInteger against std::from_chars on the same decimal texts, and on hexadecimal texts.
// After the table it prints how many times slower TextToInteger is than from_chars on decimal
// texts; the aim is at most 1.5.

#include "core/IntegerText.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr std::size_t textCount = 4096;

// Numbers of every length from 1 to 10 digits alike, either sign: uniform values would be
// almost all ten digits long, and the drill mostly sees short ones.
std::vector<std::int32_t> Numbers()
{
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> digits(1, 10);
    std::vector<std::int32_t> numbers;
    for (std::size_t i = 0; i < textCount; ++i) {
        const int count = digits(random);
        const std::int64_t high = count == 10 ? 2147483647 : [&] {
            std::int64_t p = 1;
            for (int d = 0; d < count; ++d) {
                p *= 10;
            }
            return p - 1;
        }();
        const std::int64_t low = count == 1 ? 0 : (high + 1) / 10;
        std::int64_t n = std::uniform_int_distribution<std::int64_t>(low, high)(random);
        if (random() % 2 != 0) {
            n = -n;
        }
        numbers.push_back(static_cast<std::int32_t>(n));
    }
    return numbers;
}

const std::vector<std::string>& DecimalTexts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> result;
        for (std::int32_t n : Numbers()) {
            result.push_back(IntegerToText(n));
        }
        return result;
    }();
    return texts;
}

// The same numbers as 32-bit patterns, with all the prefixes, without leading zeros.
const std::vector<std::string>& HexadecimalTexts()
{
    static const std::vector<std::string> texts = [] {
        static const char* const prefixes[] = {"$", "0x", "x", "0X", "X"};
        std::vector<std::string> result;
        std::size_t i = 0;
        for (std::int32_t n : Numbers()) {
            char digits[9];
            const auto end =
                std::to_chars(digits, digits + sizeof digits, static_cast<std::uint32_t>(n), 16)
                    .ptr;
            result.push_back(prefixes[i++ % 5] + std::string(digits, end));
        }
        return result;
    }();
    return texts;
}

void TextToIntegerDecimal(benchmark::State& state)
{
    const auto& texts = DecimalTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(TextToInteger(text));
        }
    }
    state.SetItemsProcessed(state.iterations() * texts.size());
}

void FromCharsDecimal(benchmark::State& state)
{
    const auto& texts = DecimalTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            std::int32_t value = 0;
            benchmark::DoNotOptimize(
                std::from_chars(text.data(), text.data() + text.size(), value));
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * texts.size());
}

void TextToIntegerHexadecimal(benchmark::State& state)
{
    const auto& texts = HexadecimalTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(TextToInteger(text));
        }
    }
    state.SetItemsProcessed(state.iterations() * texts.size());
}

BENCHMARK(TextToIntegerDecimal);
BENCHMARK(FromCharsDecimal);
BENCHMARK(TextToIntegerHexadecimal);

// Shows the usual table and keeps each benchmark's CPU times for the ratio.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Colours only on a terminal, so that saved output stays readable.
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                times_[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());
            }
        }
    }

    // The median over repetitions, so that one disturbed repetition does not decide.
    double Median(const std::string& name) const
    {
        const auto found = times_.find(name);
        if (found == times_.end() || found->second.empty()) {
            return 0;
        }
        std::vector<double> sorted = found->second;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }

private:
    std::map<std::string, std::vector<double>> times_;
};

} // namespace

int main(int argc, char** argv)
{
    // Repetitions of the two decimal benchmarks take turns in a random order, so that a burst of
    // load from elsewhere on a shared machine falls on both sides of the ratio rather than on one.
    // Named first, so that the same flag given on the command line still wins.
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, interleaving.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double ours = reporter.Median("TextToIntegerDecimal");
    const double reference = reporter.Median("FromCharsDecimal");
    if (ours > 0 && reference > 0) {
        std::printf("TextToInteger / from_chars on decimal texts: %.2f (aim: at most 1.5)\n",
                    ours / reference);
    }
    return 0;
}
