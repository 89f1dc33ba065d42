/*
 * Holds the twelve keys of the keypad in the order the front ends lay them out, row by row, and
 * gives them out whole or by index.
 */
#include "frame/Keypad.h"

#include <array>

namespace {

// The rubbing-out key has no typed text: its stroke alone says what it does in the field.
constexpr std::array kKeys{
    KeypadKey{"1", "1", KeyStroke::Character, "1"},
    KeypadKey{"2", "2", KeyStroke::Character, "2"},
    KeypadKey{"3", "3", KeyStroke::Character, "3"},
    KeypadKey{"4", "4", KeyStroke::Character, "4"},
    KeypadKey{"5", "5", KeyStroke::Character, "5"},
    KeypadKey{"6", "6", KeyStroke::Character, "6"},
    KeypadKey{"7", "7", KeyStroke::Character, "7"},
    KeypadKey{"8", "8", KeyStroke::Character, "8"},
    KeypadKey{"9", "9", KeyStroke::Character, "9"},
    // Drawn as the true minus sign, it types the keyboard's hyphen-minus: the sign the integer
    // conversion reads.
    KeypadKey{"\u2212", "meno", KeyStroke::Character, "-"},
    KeypadKey{"0", "0", KeyStroke::Character, "0"},
    KeypadKey{"\u232B", "cancella", KeyStroke::Backspace},
};

// Stops the build if a key is added or removed without changing the grid of three columns by four
// rows.
static_assert(kKeys.size() == Keypad::kColumns * Keypad::kRows);

} // namespace

std::span<const KeypadKey> Keypad::keys()
{
    return kKeys;
}

const KeypadKey* Keypad::key(std::size_t index)
{
    // An index past the last key, such as 12, gives null rather than reading beyond the table.
    return index < kKeys.size() ? &kKeys[index] : nullptr;
}
