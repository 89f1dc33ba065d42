#include "core/IntegerText.h"

#include <array>
#include <limits>
#include <utility>

namespace {

constexpr std::int32_t minInteger = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t maxInteger = std::numeric_limits<std::int32_t>::max();

// Failing is the rare path: kept out of line so that the digit loops stay small.
[[noreturn, gnu::noinline, gnu::cold]] void RejectText(std::string_view text)
{
    // Built by concatenation, never by formatting: the text may hold "%" or NUL bytes and must
    // appear exactly as it came.
    std::string message;
    message.reserve(text.size() + 32);
    message += '\'';
    message += text;
    message += "' is not a valid integer value";
    throw EConvertError(std::move(message));
}

[[noreturn, gnu::noinline, gnu::cold]] void RejectOverflow()
{
    throw EIntOverflow("Integer overflow");
}

[[noreturn, gnu::noinline, gnu::cold]] void RejectDivisionByZero()
{
    throw EDivByZero("Division by zero");
}

constexpr std::uint8_t notAHexDigit = 0xFF;

// Hexadecimal digit values by byte; bytes above 127 are covered too, so any byte can index it.
constexpr std::array<std::uint8_t, 256> hexDigitValues = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(notAHexDigit);
    for (int i = 0; i < 10; ++i) {
        values['0' + i] = static_cast<std::uint8_t>(i);
    }
    for (int i = 0; i < 6; ++i) {
        values['A' + i] = static_cast<std::uint8_t>(10 + i);
        values['a' + i] = static_cast<std::uint8_t>(10 + i);
    }
    return values;
}();

// Digits from `p` to `end`, at least one. Testing the value before each digit, instead of the
// count of digits, lets any number of leading zeros through and keeps the value within
// 2147483649, so it never wraps.
std::int32_t ReadDecimal(const char* p, const char* end, bool negative, std::string_view text)
{
    if (p == end) {
        RejectText(text);
    }
    std::uint32_t value = 0;
    do {
        const std::uint32_t digit = static_cast<unsigned char>(*p) - std::uint32_t{'0'};
        if (digit > 9 || value > 214748364u) {
            RejectText(text);
        }
        value = value * 10 + digit;
    } while (++p != end);
    // A negative number reaches one further than a positive one: -2147483648.
    if (value > std::uint32_t{maxInteger} + (negative ? 1u : 0u)) {
        RejectText(text);
    }
    // Unsigned negation and the conversion to signed are both modulo 2^32, so 2147483648
    // becomes -2147483648 without any signed overflow.
    return static_cast<std::int32_t>(negative ? 0u - value : value);
}

// Hexadecimal digits from `p` to `end`, at least one, read as a 32-bit pattern.
std::int32_t ReadHexadecimal(const char* p, const char* end, std::string_view text)
{
    if (p == end) {
        RejectText(text);
    }
    std::uint32_t value = 0;
    do {
        const std::uint8_t digit = hexDigitValues[static_cast<unsigned char>(*p)];
        if (digit == notAHexDigit || value > 0x0FFFFFFFu) {
            RejectText(text);
        }
        value = value * 16 + digit;
    } while (++p != end);
    return static_cast<std::int32_t>(value);
}

} // namespace

std::int32_t TextToInteger(std::string_view text)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end && *p == ' ') {
        ++p;
    }
    if (p == end) {
        RejectText(text);
    }
    // A sign and a hexadecimal prefix are alternatives, and either counts only directly after
    // the blanks; whatever comes later must be a digit of the chosen base.
    switch (*p) {
    case '-':
        return ReadDecimal(p + 1, end, true, text);
    case '+':
        return ReadDecimal(p + 1, end, false, text);
    case '$':
    case 'x':
    case 'X':
        return ReadHexadecimal(p + 1, end, text);
    case '0':
        if (end - p >= 2 && (p[1] == 'x' || p[1] == 'X')) {
            return ReadHexadecimal(p + 2, end, text);
        }
        break;
    default:
        break;
    }
    return ReadDecimal(p, end, false, text);
}

std::string IntegerToText(std::int32_t n)
{
    // The magnitude as unsigned, so that -2147483648 has one as well.
    const std::uint32_t n32 = static_cast<std::uint32_t>(n);
    std::uint32_t magnitude = n < 0 ? 0u - n32 : n32;
    std::array<char, 11> digits;
    auto first = digits.end();
    do {
        *--first = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (n < 0) {
        *--first = '-';
    }
    return std::string(first, digits.end());
}

// The overflow tests below compare against bounds that are themselves computed without leaving
// 32 bits, so the checks cannot overflow either.

std::int32_t Sum(std::int32_t a, std::int32_t b)
{
    if (b > 0 ? a > maxInteger - b : a < minInteger - b) {
        RejectOverflow();
    }
    return a + b;
}

std::int32_t Difference(std::int32_t a, std::int32_t b)
{
    if (b < 0 ? a > maxInteger + b : a < minInteger + b) {
        RejectOverflow();
    }
    return a - b;
}

std::int32_t Product(std::int32_t a, std::int32_t b)
{
    bool overflows;
    if (a > 0) {
        overflows = b > 0 ? a > maxInteger / b : b < minInteger / a;
    } else {
        // a is 0 or negative. Dividing maxInteger by it is safe even for a = -1; only
        // minInteger / -1 would overflow, and a = 0 is kept away from the division.
        overflows = b > 0 ? a < minInteger / b : a != 0 && b < maxInteger / a;
    }
    if (overflows) {
        RejectOverflow();
    }
    return a * b;
}

std::int32_t Quotient(std::int32_t dividend, std::int32_t divisor)
{
    // Both failures are found from the operands, before dividing: the hardware's own reaction
    // to them is not something C++ lets a program rely on.
    if (divisor == 0) {
        RejectDivisionByZero();
    }
    if (dividend == minInteger && divisor == -1) {
        RejectOverflow();
    }
    return dividend / divisor;
}

std::int32_t Remainder(std::int32_t dividend, std::int32_t divisor)
{
    if (divisor == 0) {
        RejectDivisionByZero();
    }
    // The remainder would be 0, but it comes from the same division as the quotient, and that
    // division has no result.
    if (dividend == minInteger && divisor == -1) {
        RejectOverflow();
    }
    return dividend % divisor;
}
