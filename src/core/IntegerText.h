#pragma once

#include "core/Exceptions.h"

#include <cstdint>
#include <string>
#include <string_view>

// The only road from typed text to a number. Accepted: leading blanks (code 32 only), then either
// an optional "+" or "-" and decimal digits, or one of the prefixes "$", "x", "X", "0x", "0X" and
// at most eight significant hexadecimal digits, read as a 32-bit pattern ($FFFFFFFF is -1).
// Nothing may follow the digits. The text is a byte string; every other byte is invalid.
// Throws EConvertError "'<text>' is not a valid integer value", quoting the text unchanged.
std::int32_t TextToInteger(std::string_view text);

// The only road from a number to text: "-" for a negative number, then the decimal digits
// without leading zeros.
std::string IntegerToText(std::int32_t n);

// The arithmetic of the drill. A result that does not fit in 32 bits throws EIntOverflow
// "Integer overflow" rather than wrapping around, and must stay so. The drill judges the child's
// answer against the true result of the operands the child typed, and a wrapped result is not
// that result: 65536 x 65536 would wrap to 0 and 2147483647 + 1 to -2147483648, and the drill
// would praise a child who answered 0 or -2147483648. The box tells the child instead that these
// numbers are too big for the drill.
std::int32_t Sum(std::int32_t a, std::int32_t b);
std::int32_t Difference(std::int32_t a, std::int32_t b);
std::int32_t Product(std::int32_t a, std::int32_t b);

// Truncated toward zero; the remainder is zero or has the sign of the dividend. A divisor of 0
// throws EDivByZero "Division by zero"; -2147483648 by -1 throws EIntOverflow "Integer overflow",
// the remainder too, although it would be 0.
std::int32_t Quotient(std::int32_t dividend, std::int32_t divisor);
std::int32_t Remainder(std::int32_t dividend, std::int32_t divisor);
