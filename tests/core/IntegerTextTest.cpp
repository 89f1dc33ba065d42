/*
 * Tests the integer text conversions and checked arithmetic of core/IntegerText. TextToInteger
 * takes decimal text, or hexadecimal text with a prefix read as a 32-bit pattern, and throws
 * EConvertError quoting the text otherwise. IntegerToText writes decimal text. Sum, Difference,
 * Product, Quotient and Remainder throw EDivByZero or EIntOverflow instead of wrapping. Each _data
 * slot adds rows. Its test slot either compares the value or expects the exception and checks its
 * message through both Message() and what().
 */
#include "core/IntegerText.h"

#include <QByteArray>
#include <QObject>
#include <QTest>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

// The error box and the handlers catch by these bases, so a kind in the wrong place would
// let a failure slip past them.
static_assert(std::is_base_of_v<std::exception, Exception>);
static_assert(std::is_base_of_v<Exception, EConvertError>);
static_assert(std::is_base_of_v<Exception, EExternal>);
// EDivByZero and EIntOverflow both reach EExternal through EIntError, so one handler for EIntError
// catches both.
static_assert(std::is_base_of_v<EExternal, EIntError>);
static_assert(std::is_base_of_v<EIntError, EDivByZero>);
static_assert(std::is_base_of_v<EIntError, EIntOverflow>);
// EConvertError stays outside the arithmetic branch, so an EIntError handler never takes a
// conversion failure.
static_assert(!std::is_base_of_v<EIntError, EConvertError>);
static_assert(!std::is_base_of_v<EExternal, EConvertError>);

namespace {

// The edges of the 32-bit range that the range rows test.
constexpr std::int32_t minInteger = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t maxInteger = std::numeric_limits<std::int32_t>::max();

// 1 << 20 is 1,048,576 bytes of '0', enough to show that the length of the text sets no limit.
const QByteArray megabyte(1 << 20, '0');

// The exact message a rejection must carry, quoting the text byte for byte.
QByteArray Rejection(const QByteArray& text)
{
    return "'" + text + "' is not a valid integer value";
}

// The explicit size keeps any embedded NUL; a view built from constData() alone would stop at the
// first NUL.
std::string_view View(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// Fails the test unless `e` carries exactly `expected`, through Message() and through what().
void CompareMessage(const Exception& e, const QByteArray& expected)
{
    QCOMPARE(QByteArray::fromStdString(e.Message()), expected);
    // what() must reach the whole message, even past a NUL byte quoted from the text.
    QCOMPARE(QByteArray(e.what(), expected.size()), expected);
    // The byte just past the message must end the C string, so what() holds nothing beyond it.
    QCOMPARE(e.what()[expected.size()], '\0');
}

enum class Operation
{
    Sum,
    Difference,
    Product,
    Quotient,
    Remainder
};

// The outcome an arithmetic row expects; None means the row carries a result.
enum class Failure
{
    None,
    DivByZero,
    Overflow
};

std::int32_t Apply(Operation operation, std::int32_t a, std::int32_t b)
{
    switch (operation) {
    case Operation::Sum:
        return Sum(a, b);
    case Operation::Difference:
        return Difference(a, b);
    case Operation::Product:
        return Product(a, b);
    case Operation::Quotient:
        return Quotient(a, b);
    case Operation::Remainder:
        return Remainder(a, b);
    }
    // Reached only for a value outside the enum, since every enumerator returns above.
    return 0;
}

} // namespace

class IntegerTextTest : public QObject
{
    Q_OBJECT

private slots:
    void textToInteger_data();
    void textToInteger();
    void integerToText_data();
    void integerToText();
    void arithmetic_data();
    void arithmetic();
};

void IntegerTextTest::textToInteger_data()
{
    // An empty `message` means the text is accepted with `value`.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("message");

    // accept rows carry an empty message. reject rows carry 0 and the message built from the same
    // text.
    auto accept = [](const char* name, const QByteArray& text, std::int32_t value) {
        QTest::addRow("%s", name) << text << int{value} << QByteArray();
    };
    auto reject = [](const char* name, const QByteArray& text) {
        QTest::addRow("%s", name) << text << 0 << Rejection(text);
    };

    // Zeros, signs and leading blanks.
    accept("0", "0", 0);
    // Leading zeros, and a sign on zero, are accepted, and "010" reads as ten, not as octal.
    accept("00", "00", 0);
    accept("-0", "-0", 0);
    accept("+0", "+0", 0);
    accept("-00", "-00", 0);
    // Leading blanks are skipped, before a sign too.
    accept("three blanks then 0", "   0", 0);
    accept("007", "007", 7);
    accept("+007", "+007", 7);
    accept("010 is decimal", "010", 10);
    accept("+5", "+5", 5);
    accept("-5", "-5", -5);
    accept("two blanks then -12", "  -12", -12);

    // Texts that are not numbers at all; the message quotes them exactly, blanks and "%" too.
    QTest::addRow("empty") << QByteArray() << 0 << QByteArray("'' is not a valid integer value");
    reject("one blank", " ");
    reject("blanks alone", "    ");
    // A sign or a blank alone has no digit, and is rejected.
    reject("minus alone", "-");
    reject("plus alone", "+");
    // Blanks count only before the sign: "- 5" is rejected, and so is any second sign.
    reject("sign blank digit", "- 5");
    reject("two minus", "--5");
    reject("plus minus", "+-5");
    // Only leading blanks are skipped: one after the digits makes the text invalid.
    QTest::addRow("trailing blank")
        << QByteArray("5 ") << 0 << QByteArray("'5 ' is not a valid integer value");
    reject("blank between digits", "1 2");
    // A tab is not a blank here, even at the front.
    reject("tab then 5", "\t5");
    reject("letter after digits", "12a");
    reject("decimal point", "1.0");
    reject("thousands comma", "1,000");
    reject("exponent", "1e3");
    reject("underscore", "1_000");
    // The "%" comes back in the message unchanged.
    QTest::addRow("percent") << QByteArray("50%") << 0
                             << QByteArray("'50%' is not a valid integer value");
    // The conversions come back as written, so the message is never used as a format string.
    QTest::addRow("blanks and conversions around")
        << QByteArray("  %s %d%n %%  ") << 0
        << QByteArray("'  %s %d%n %%  ' is not a valid integer value");
    // The QByteArray lengths are given, since a literal would end at the NUL. The message is 35
    // bytes: 1 quote, 4 bytes of text, 1 quote and the 29 bytes of " is not a valid integer
    // value".
    QTest::addRow("embedded NUL") << QByteArray("12\0"
                                                "3",
                                                4)
                                  << 0
                                  << QByteArray("'12\0"
                                                "3' is not a valid integer value",
                                                35);
    // A NUL at the end does not cut the text short: the whole text is read, and it is rejected.
    reject("trailing NUL", QByteArray("7\0", 2));
    // Only ASCII digits count. Accented letters, a no-break space, 0xFF and a full-width digit, in
    // any encoding, are rejected.
    reject("UTF-8 e grave", "3\xC3\xA8");
    reject("Windows-1252 e grave", "\xE8");
    reject("no-break space then 5", "\xA0"
                                    "5");
    reject("byte 0xFF", "\xFF");
    reject("full-width digit", "\xEF\xBC\x95");

    // The decimal range and the per-digit bound.
    accept("largest", "2147483647", maxInteger);
    reject("largest plus one", "2147483648");
    accept("smallest", "-2147483648", minInteger);
    reject("smallest minus one", "-2147483649");
    reject("positive 2147483649, the most the bound lets through", "+2147483649");
    reject("negative 2147483649", "-2147483649");
    // Leading zeros add no magnitude: twenty digits still give the largest value.
    accept("ten zeros then largest", "00000000002147483647", maxInteger);
    reject("largest then 0", "21474836470");
    reject("4294967295", "4294967295");
    reject("ten nines", "9999999999");
    reject("minus ten nines", "-9999999999");
    // 4294967296 is 2^32, which wraps to 0 modulo 2^32. -4294967297 is -(2^32 + 1), which wraps to
    // -1. Both must be rejected, not wrapped.
    reject("4294967296 would wrap to 0", "4294967296");
    reject("-4294967297 would wrap to -1", "-4294967297");

    // Hexadecimal prefixes, digits and the 32-bit pattern.
    accept("$10", "$10", 16);
    accept("x10", "x10", 16);
    accept("0x10", "0x10", 16);
    accept("0X10", "0X10", 16);
    accept("X10", "X10", 16);
    accept("blanks then $10", "  $10", 16);
    accept("blanks then x10", " x10", 16);
    accept("blanks then 0x10", "   0x10", 16);
    accept("blanks then 0X10", "  0X10", 16);
    accept("$1F", "$1F", 31);
    accept("X1f", "X1f", 31);
    accept("x1F", "x1F", 31);
    accept("0x1f", "0x1f", 31);
    accept("$a", "$a", 10);
    accept("$A", "$A", 10);
    // Hexadecimal digits may be upper or lower case.
    accept("lower-case digits", "$9abcdef", 0x09ABCDEF);
    accept("upper-case digits", "0xABCDEF0", 0x0ABCDEF0);
    accept("digits 1 to 8", "x12345678", 0x12345678);
    // A prefix with no digit after it is rejected.
    reject("$ alone", "$");
    reject("x alone", "x");
    reject("0x alone", "0x");
    reject("blanks then $ alone", "  $");
    reject("$g", "$g");
    reject("0x1g", "0x1g");
    reject("$G", "$G");
    // After a prefix, as after a sign, a trailing blank is rejected.
    reject("hex then blank", "$10 ");
    accept("$7FFFFFFF", "$7FFFFFFF", maxInteger);
    accept("0x7FFFFFFF", "0x7FFFFFFF", maxInteger);
    // Hexadecimal text is a 32-bit pattern: $80000000 is the smallest value and $FFFFFFFF is -1,
    // not 4294967295.
    accept("$80000000", "$80000000", minInteger);
    accept("0x80000000", "0x80000000", minInteger);
    accept("$FFFFFFFF", "$FFFFFFFF", -1);
    accept("0xFFFFFFFF", "0xFFFFFFFF", -1);
    // Zeros after the prefix add nothing, so more than eight digits may still fit.
    accept("$FFFFFFFF after zeros", "$0000000000FFFFFFFF", -1);
    // A ninth significant digit no longer fits 32 bits and is rejected.
    reject("$100000000", "$100000000");
    reject("0x100000000", "0x100000000");
    reject("$FFFFFFFF then 0", "$FFFFFFFF0");

    // A sign and a hexadecimal prefix never go together; prefixes count only at the front.
    reject("-$10", "-$10");
    reject("+$10", "+$10");
    reject("-0x10", "-0x10");
    reject("+x10", "+x10");
    reject("$-1", "$-1");
    reject("$+1", "$+1");
    reject("00x10", "00x10");
    reject("0x-1", "0x-1");
    reject("x-1", "x-1");
    reject("$$1", "$$1");
    reject("0x0x1", "0x0x1");
    // Without a prefix the text is decimal, so "F" is not a digit.
    reject("hex digit without prefix", "1F");

    // A megabyte of text: read to the end, and quoted whole when it fails.
    accept("megabyte of zeros then 42", megabyte + "42", 42);
    accept("megabyte of blanks then -7", QByteArray(1 << 20, ' ') + "-7", -7);
    accept("$ then megabyte of zeros then FFFFFFFF", "$" + megabyte + "FFFFFFFF", -1);
    // A rejected megabyte is quoted in full in the message.
    reject("megabyte of nines", QByteArray(1 << 20, '9'));
    reject("megabyte of zeros then a blank", megabyte + " ");
}

void IntegerTextTest::textToInteger()
{
    QFETCH(QByteArray, text);
    QFETCH(int, value);
    QFETCH(QByteArray, message);

    // An empty message marks a row that is accepted.
    if (message.isEmpty()) {
        QCOMPARE(TextToInteger(View(text)), std::int32_t{value});
        return;
    }
    try {
        const std::int32_t unexpected = TextToInteger(View(text));
        // An accepted text fails the row, with the value it gave.
        QFAIL(qPrintable(QStringLiteral("accepted, giving %1").arg(unexpected)));
    } catch (const EConvertError& e) {
        CompareMessage(e, message);
    }
}

void IntegerTextTest::integerToText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("text");

    QTest::addRow("zero") << 0 << QByteArray("0");
    QTest::addRow("one digit") << 7 << QByteArray("7");
    QTest::addRow("minus one") << -1 << QByteArray("-1");
    QTest::addRow("inner zeros") << 1000 << QByteArray("1000");
    QTest::addRow("ten digits") << 1000000000 << QByteArray("1000000000");
    QTest::addRow("negative nine digits") << -999999999 << QByteArray("-999999999");
    QTest::addRow("largest") << maxInteger << QByteArray("2147483647");
    // 2147483648 is one more than the largest value, so this magnitude cannot be written by
    // negating the value inside 32 bits.
    QTest::addRow("smallest, whose magnitude has no positive counterpart")
        << minInteger << QByteArray("-2147483648");
}

void IntegerTextTest::integerToText()
{
    QFETCH(int, value);
    QFETCH(QByteArray, text);

    // IntegerToText returns a std::string, turned into a QByteArray to compare.
    QCOMPARE(QByteArray::fromStdString(IntegerToText(value)), text);
}

void IntegerTextTest::arithmetic_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("result");
    QTest::addColumn<Failure>("failure");

    auto gives = [](const char* name, Operation operation, std::int32_t a, std::int32_t b,
                    std::int32_t result) {
        QTest::addRow("%s", name) << operation << int{a} << int{b} << int{result} << Failure::None;
    };
    auto fails = [](const char* name, Operation operation, std::int32_t a, std::int32_t b,
                    Failure failure) {
        QTest::addRow("%s", name) << operation << int{a} << int{b} << 0 << failure;
    };
    using enum Operation;

    // Sums and differences up to the edges of the range, and one step past them: the drill must
    // not accept a wrapped-around result as the right answer.
    gives("7 + 5", Sum, 7, 5, 12);
    gives("largest + 0", Sum, maxInteger, 0, maxInteger);
    // -2147483648 + 2147483647 gives -1: mixed signs cannot overflow.
    gives("smallest + largest", Sum, minInteger, maxInteger, -1);
    gives("smallest + 0", Sum, minInteger, 0, minInteger);
    fails("largest + 1", Sum, maxInteger, 1, Failure::Overflow);
    fails("1 + largest", Sum, 1, maxInteger, Failure::Overflow);
    fails("smallest + -1", Sum, minInteger, -1, Failure::Overflow);
    fails("smallest + smallest", Sum, minInteger, minInteger, Failure::Overflow);
    fails("largest + largest", Sum, maxInteger, maxInteger, Failure::Overflow);
    gives("5 - 7", Difference, 5, 7, -2);
    // -1 - 2147483647 is exactly -2147483648, still in range.
    gives("-1 - largest", Difference, -1, maxInteger, minInteger);
    gives("largest - largest", Difference, maxInteger, maxInteger, 0);
    gives("smallest - smallest", Difference, minInteger, minInteger, 0);
    gives("-1 - smallest", Difference, -1, minInteger, maxInteger);
    fails("smallest - 1", Difference, minInteger, 1, Failure::Overflow);
    // 0 - (-2147483648) would be 2147483648, one past the largest value.
    fails("0 - smallest", Difference, 0, minInteger, Failure::Overflow);
    fails("largest - -1", Difference, maxInteger, -1, Failure::Overflow);
    // -2 - 2147483647 would be -2147483649, one below the smallest value.
    fails("-2 - largest", Difference, -2, maxInteger, Failure::Overflow);

    // Products on either side of the range, in every combination of signs.
    gives("6 x 7", Product, 6, 7, 42);
    gives("-6 x 7", Product, -6, 7, -42);
    // 46340 squared is 2147395600, which fits. 46341 squared is 2147488281, which is 4634 more
    // than the largest value.
    gives("46340 squared", Product, 46340, 46340, 2147395600);
    // 65536 × 32768 is 2^31: it fits as a negative product, at the smallest value, but not as a
    // positive one.
    gives("65536 x -32768", Product, 65536, -32768, minInteger);
    gives("-65536 x 32768", Product, -65536, 32768, minInteger);
    gives("smallest x 1", Product, minInteger, 1, minInteger);
    gives("1 x smallest", Product, 1, minInteger, minInteger);
    gives("smallest x 0", Product, minInteger, 0, 0);
    gives("0 x smallest", Product, 0, minInteger, 0);
    gives("largest x -1", Product, maxInteger, -1, -maxInteger);
    gives("-1 x largest", Product, -1, maxInteger, -maxInteger);
    fails("65536 x 65536", Product, 65536, 65536, Failure::Overflow);
    fails("46341 squared", Product, 46341, 46341, Failure::Overflow);
    fails("-46341 x 46341", Product, -46341, 46341, Failure::Overflow);
    fails("-46341 x -46341", Product, -46341, -46341, Failure::Overflow);
    fails("65536 x 32768", Product, 65536, 32768, Failure::Overflow);
    fails("-65536 x -32768", Product, -65536, -32768, Failure::Overflow);
    // -2147483648 × -1 would be 2147483648, which has no 32-bit counterpart.
    fails("smallest x -1", Product, minInteger, -1, Failure::Overflow);
    fails("-1 x smallest", Product, -1, minInteger, Failure::Overflow);
    fails("largest x 2", Product, maxInteger, 2, Failure::Overflow);
    fails("2 x smallest", Product, 2, minInteger, Failure::Overflow);
    fails("smallest x -2", Product, minInteger, -2, Failure::Overflow);

    // Quotients truncate toward zero; remainders take the sign of the dividend.
    gives("7 : 2", Quotient, 7, 2, 3);
    gives("-7 : 2", Quotient, -7, 2, -3);
    gives("7 : -2", Quotient, 7, -2, -3);
    gives("-7 : -2", Quotient, -7, -2, 3);
    gives("0 : 5", Quotient, 0, 5, 0);
    // Dividing by ±1 and by the largest value stays in range: -2147483648 is -1 × 2147483647 - 1,
    // so its quotient is -1.
    gives("smallest : 1", Quotient, minInteger, 1, minInteger);
    gives("largest : -1", Quotient, maxInteger, -1, -maxInteger);
    gives("smallest : largest", Quotient, minInteger, maxInteger, -1);
    gives("7 mod 2", Remainder, 7, 2, 1);
    gives("-7 mod 2", Remainder, -7, 2, -1);
    gives("7 mod -2", Remainder, 7, -2, 1);
    gives("-7 mod -2", Remainder, -7, -2, -1);
    gives("5 mod 7", Remainder, 5, 7, 5);
    gives("17 mod 5", Remainder, 17, 5, 2);
    gives("-17 mod 5", Remainder, -17, 5, -2);
    // For the same reason the remainder of the smallest value by the largest is -1.
    gives("smallest mod largest", Remainder, minInteger, maxInteger, -1);
    gives("smallest mod 1", Remainder, minInteger, 1, 0);

    // The two divisions without a result, for the quotient and the remainder alike.
    fails("5 : 0", Quotient, 5, 0, Failure::DivByZero);
    fails("0 : 0", Quotient, 0, 0, Failure::DivByZero);
    fails("smallest : 0", Quotient, minInteger, 0, Failure::DivByZero);
    fails("5 mod 0", Remainder, 5, 0, Failure::DivByZero);
    fails("0 mod 0", Remainder, 0, 0, Failure::DivByZero);
    fails("smallest mod 0", Remainder, minInteger, 0, Failure::DivByZero);
    // -2147483648 divided by -1 has a quotient of 2147483648. The remainder of that division is
    // expected to fail as an overflow too.
    fails("smallest : -1", Quotient, minInteger, -1, Failure::Overflow);
    fails("smallest mod -1", Remainder, minInteger, -1, Failure::Overflow);
}

void IntegerTextTest::arithmetic()
{
    QFETCH(Operation, operation);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, result);
    QFETCH(Failure, failure);

    // A row without a failure only compares the result.
    if (failure == Failure::None) {
        QCOMPARE(Apply(operation, a, b), std::int32_t{result});
        return;
    }
    // Caught by the common base, as a handler that lets it through would see it, then told
    // apart by its own kind.
    try {
        const std::int32_t unexpected = Apply(operation, a, b);
        // A result where a failure was expected fails the row, with the value it gave.
        QFAIL(qPrintable(QStringLiteral("no failure, giving %1").arg(unexpected)));
    } catch (const EIntError& e) {
        if (failure == Failure::DivByZero) {
            // The expected kind is checked after the catch, so the wrong kind of EIntError fails
            // the row instead of escaping.
            QVERIFY(dynamic_cast<const EDivByZero*>(&e) != nullptr);
            CompareMessage(e, "Division by zero");
        } else {
            QVERIFY(dynamic_cast<const EIntOverflow*>(&e) != nullptr);
            CompareMessage(e, "Integer overflow");
        }
    }
}

// No QApplication is needed: the tested functions work on plain values.
QTEST_APPLESS_MAIN(IntegerTextTest)

#include "IntegerTextTest.moc"
