#pragma once

#include <cstddef>
#include <span>
#include <string_view>

// What a key of the drill's own keypad does in the focused entry field: exactly what the same key
// typed on a keyboard does there.
enum class KeyStroke
{
    Character, // types its text, replacing the selection
    Backspace,
};

struct KeypadKey
{
    std::string_view caption; // as drawn on the key
    std::string_view name;    // what a screen reader calls it
    KeyStroke stroke = KeyStroke::Character;
    std::string_view typed{}; // Character only: the text the keyboard's key types
};

// The keypad children know from phones: three keys a row, the digits from the top, the minus and
// the rubbing-out key beside the nought at the bottom. Every front end draws these keys, in this
// order, row by row.
class Keypad
{
public:
    static constexpr int kColumns = 3;
    static constexpr int kRows = 4;

    static std::span<const KeypadKey> keys();
    // The key the front end reports by its place in `keys()`; null for any other number.
    static const KeypadKey* key(std::size_t index);

    // The caption's font height for a key of `keySize` pixels: Liberation Sans digits stand
    // about seven tenths of the font's height, so at three quarters of the key a digit is more
    // than half the key's height.
    static constexpr int captionPixels(int keySize) { return keySize * 3 / 4; }
};
