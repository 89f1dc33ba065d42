#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <span>

// The monkey's one source of chance. The engine's output is fixed by the C++ standard and the
// dice map it to numbers by plain arithmetic, so one seed replays one run exactly, on any
// standard library.
class Dice
{
public:
    explicit Dice(std::uint64_t seed) : m_engine(seed) {}

    // A number from 0 to count - 1; count must be positive.
    int below(int count);

    // A number from low to high, both included.
    int between(int low, int high);

    // True in about percent cases out of a hundred.
    bool chance(int percent) { return below(100) < percent; }

    // Any 32-bit value, all equally likely.
    std::int32_t anyInteger();

    // An index into weights, each chosen in proportion to its weight.
    std::size_t weighted(std::span<const int> weights);

    // One of items, all equally likely.
    template <class Items> const auto& pick(const Items& items)
    {
        return items[static_cast<std::size_t>(below(static_cast<int>(std::size(items))))];
    }

private:
    std::mt19937_64 m_engine;
};
