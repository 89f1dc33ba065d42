// Holds the checked arithmetic against the exact result in a wide integer: every result that
// fits must come out, every one that does not must fail with the right kind and message.

#include "core/IntegerText.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <typeinfo>

namespace {

// Counts pairs whose checks all passed; Diverge aborts before the increment, so the count in its
// message is the number of pairs before the failing one.
std::uint64_t pairsChecked = 0;

enum class Outcome
{
    Value,
    DivByZero,
    Overflow
};

struct Exact
{
    Outcome outcome;
    std::int32_t value;
};

// Every sum, difference, product or quotient of two 32-bit operands fits in 128 bits, so the value
// here is never wrapped; 2147483647 + 1 gives 2147483648, above INT32_MAX, and is expected as
// Overflow.
Exact Fit(__int128 exact)
{
    if (exact < INT32_MIN || exact > INT32_MAX) {
        return {Outcome::Overflow, 0};
    }
    return {Outcome::Value, static_cast<std::int32_t>(exact)};
}

[[noreturn]] void Diverge(const char* operation, std::int32_t a, std::int32_t b, const char* what)
{
    std::fprintf(stderr, "DIVERGENCE after %llu pairs: %s of %d and %d: %s\n",
                 static_cast<unsigned long long>(pairsChecked), operation, a, b, what);
    std::abort();
}

// The catch takes the EIntError base, then typeid demands the exact dynamic type, so a class
// derived from EDivByZero or EIntOverflow counts as a wrong failure, as does any other message
// text.
template <typename Operation>
void Check(const char* name, Operation operation, std::int32_t a, std::int32_t b, Exact expected)
{
    std::int32_t value;
    try {
        value = operation(a, b);
    } catch (const EIntError& e) {
        if (expected.outcome == Outcome::DivByZero) {
            if (typeid(e) != typeid(EDivByZero) || e.Message() != "Division by zero") {
                Diverge(name, a, b, "wrong failure for a division by zero");
            }
        } else if (expected.outcome == Outcome::Overflow) {
            if (typeid(e) != typeid(EIntOverflow) || e.Message() != "Integer overflow") {
                Diverge(name, a, b, "wrong failure for an overflow");
            }
        } else {
            Diverge(name, a, b, "failed although the result fits");
        }
        return;
    }
    if (expected.outcome != Outcome::Value) {
        Diverge(name, a, b, "gave a value instead of failing");
    }
    if (value != expected.value) {
        Diverge(name, a, b, "wrong value");
    }
}

void Report()
{
    std::printf("checked %llu pairs, 0 divergences\n",
                static_cast<unsigned long long>(pairsChecked));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::atexit(Report);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size != 2 * sizeof(std::int32_t)) {
        return -1; // keeps inputs of any other length out of the corpus
    }
    std::int32_t a;
    std::int32_t b;
    // The input carries no alignment, so the operands are copied out rather than read in place;
    // bytes 0 to 3 give a and 4 to 7 give b, in host byte order.
    std::memcpy(&a, data, sizeof a);
    std::memcpy(&b, data + sizeof a, sizeof b);
    const __int128 wa = a;
    const __int128 wb = b;

    Check("sum", Sum, a, b, Fit(wa + wb));
    Check("difference", Difference, a, b, Fit(wa - wb));
    Check("product", Product, a, b, Fit(wa * wb));
    if (b == 0) {
        Check("quotient", Quotient, a, b, {Outcome::DivByZero, 0});
        Check("remainder", Remainder, a, b, {Outcome::DivByZero, 0});
    } else {
        // The one quotient that does not fit takes its remainder down with it.
        const Exact quotient = Fit(wa / wb);
        // The remainder is a minus the truncated quotient times b, so it takes the sign of a: -7
        // and 2 give -3 and -1. For INT32_MIN and -1 the quotient 2147483648 overflows, and the
        // remainder, 0 on its own, is expected to overflow too.
        const Exact remainder =
            quotient.outcome == Outcome::Overflow ? quotient : Fit(wa - (wa / wb) * wb);
        Check("quotient", Quotient, a, b, quotient);
        Check("remainder", Remainder, a, b, remainder);
    }
    ++pairsChecked;
    return 0;
}
