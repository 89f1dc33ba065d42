/*
 * Reads a typed integer step by step: skips leading spaces, takes one hexadecimal prefix or one
 * sign, requires one or more digits of that base and nothing else, then builds the value in 128
 * bits. Hexadecimal texts are bit patterns of at most 32 bits; decimal ones are signed and
 * range-checked. ReferenceRejection gives the message for every rejected text.
 */
#include "ReferenceTextToInteger.h"

namespace {

// Any value beyond this is out of range in every base; capping there keeps the wide integer
// from overflowing on a megabyte of digits.
constexpr __int128 farOutOfRange = __int128{1} << 40;

bool IsDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Only called on characters that passed the digit test, so anything that is neither a decimal nor
// a lowercase digit is an uppercase A to F.
int DigitValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return c - 'A' + 10;
}

bool IsHexDigit(char c)
{
    return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

std::optional<std::int32_t> ReferenceTextToInteger(std::string_view text)
{
    std::string_view rest = text;
    while (!rest.empty() && rest.front() == ' ') {
        rest.remove_prefix(1);
    }

    bool hexadecimal = false;
    bool negative = false;
    // A hexadecimal prefix leaves no room for a sign, so "-$1" and "$-1" both fail the digit test
    // below.
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        hexadecimal = true;
        rest.remove_prefix(2);
    } else if (rest.starts_with("$") || rest.starts_with("x") || rest.starts_with("X")) {
        hexadecimal = true;
        rest.remove_prefix(1);
    } else if (rest.starts_with("-")) {
        negative = true;
        rest.remove_prefix(1);
    } else if (rest.starts_with("+")) {
        rest.remove_prefix(1);
    }

    if (rest.empty()) {
        return std::nullopt;
    }
    for (char c : rest) {
        if (hexadecimal ? !IsHexDigit(c) : !IsDecimalDigit(c)) {
            return std::nullopt;
        }
    }

    const int base = hexadecimal ? 16 : 10;
    __int128 value = 0;
    for (char c : rest) {
        value = value * base + DigitValue(c);
        if (value > farOutOfRange) {
            value = farOutOfRange;
        }
    }

    if (hexadecimal) {
        // Eight hexadecimal digits at most, read as a two's-complement pattern.
        if (value > 0xFFFFFFFF) {
            return std::nullopt;
        }
        // "$FFFFFFFF" reads 4294967295 and becomes -1; "$100000000" is above the limit checked
        // just before and is rejected.
        if (value >= 0x80000000) {
            value -= __int128{1} << 32;
        }
        return static_cast<std::int32_t>(value);
    }
    if (negative) {
        value = -value;
    }
    if (value < -2147483648LL || value > 2147483647LL) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

std::string ReferenceRejection(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid integer value";
}
