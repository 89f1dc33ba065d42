// Holds TextToInteger against the reference reading on arbitrary bytes: same value, or the same
// failure with the same message. Also checks that IntegerToText writes what std::to_string
// writes and that TextToInteger reads it back. Stops at the first divergence.

#include "ReferenceTextToInteger.h"
#include "core/IntegerText.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <typeinfo>

namespace {

std::uint64_t textsChecked = 0;

// Prints the bytes in hexadecimal so blanks and control characters stay visible; only the first
// 200 are shown, though the size printed is the full one.
void PrintBytes(const char* label, std::string_view bytes)
{
    std::fprintf(stderr, "%s (%zu bytes):", label, bytes.size());
    for (std::size_t i = 0; i < bytes.size() && i < 200; ++i) {
        std::fprintf(stderr, " %02X", static_cast<unsigned char>(bytes[i]));
    }
    std::fprintf(stderr, "\n");
}

[[noreturn]] void Diverge(const char* what, std::string_view text)
{
    std::fprintf(stderr, "DIVERGENCE after %llu texts: %s\n",
                 static_cast<unsigned long long>(textsChecked), what);
    PrintBytes("text", text);
    std::abort();
}

// The reference reading comes first, so any throw caught below is TextToInteger's; a rejection
// must be exactly EConvertError, not a derived kind, and carry ReferenceRejection's message, which
// quotes the whole text with its blanks.
void CheckText(std::string_view text)
{
    const auto expected = ReferenceTextToInteger(text);
    std::int32_t value;
    try {
        value = TextToInteger(text);
    } catch (const EConvertError& e) {
        if (expected) {
            Diverge("rejected a valid integer", text);
        }
        if (typeid(e) != typeid(EConvertError)) {
            Diverge("failed with a kind derived from EConvertError", text);
        }
        if (e.Message() != ReferenceRejection(text)) {
            PrintBytes("message", e.Message());
            Diverge("wrong failure message", text);
        }
        return;
    }
    if (!expected) {
        Diverge("accepted an invalid text", text);
    }
    if (value != *expected) {
        std::fprintf(stderr, "got %d, expected %d\n", value, *expected);
        Diverge("wrong value", text);
    }
}

// The first four input bytes, as a host-order integer, must print as std::to_string prints them
// and read back unchanged, so every 32-bit value, INT32_MIN included, can come up.
void CheckNumber(std::int32_t n)
{
    const std::string text = IntegerToText(n);
    if (text != std::to_string(n)) {
        Diverge("IntegerToText differs from std::to_string", text);
    }
    if (TextToInteger(text) != n) {
        Diverge("IntegerToText does not read back", text);
    }
}

void Report()
{
    std::printf("checked %llu texts, 0 divergences\n",
                static_cast<unsigned long long>(textsChecked));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::atexit(Report);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The bytes are viewed, not copied, and may hold zero bytes or invalid UTF-8; inputs shorter
    // than four bytes get only the text check.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckText(text);
    if (size >= sizeof(std::int32_t)) {
        std::int32_t n;
        std::memcpy(&n, data, sizeof n);
        CheckNumber(n);
    }
    ++textsChecked;
    return 0;
}
