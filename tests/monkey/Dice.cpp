/*
 * Maps a seeded 64-bit Mersenne Twister to rolls by remainder and truncation only, so one seed
 * gives one sequence; weighted subtracts each weight from the roll until the roll falls inside
 * one.
 */
#include "Dice.h"

#include <numeric>

int Dice::below(int count)
{
    return static_cast<int>(m_engine() % static_cast<std::uint64_t>(count));
}

int Dice::between(int low, int high)
{
    return low + below(high - low + 1);
}

std::int32_t Dice::anyInteger()
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(m_engine()));
}

std::size_t Dice::weighted(std::span<const int> weights)
{
    int roll = below(std::accumulate(weights.begin(), weights.end(), 0));
    std::size_t index = 0;
    while (roll >= weights[index]) {
        roll -= weights[index];
        ++index;
    }
    return index;
}
