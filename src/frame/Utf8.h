#pragma once

#include <cstddef>

// Texts cross the frame as UTF-8; where a rule counts characters, not bytes, it asks here.
class Utf8
{
public:
    // The length in bytes of the character whose first byte is `lead` (1 for a byte that starts
    // no longer sequence).
    static constexpr std::size_t sequenceLength(unsigned char lead)
    {
        if (lead >= 0xF0) {
            return 4;
        }
        if (lead >= 0xE0) {
            return 3;
        }
        return lead >= 0xC0 ? 2 : 1;
    }
};
