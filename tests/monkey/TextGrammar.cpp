/*
 * Makes random entry-field texts from one shared Dice. typed() and pasted() each draw a Kind by
 * weight from their own table, and text() hands it to one generator per kind. The generators build
 * on each other: blankPadded() wraps a valid() or hexadecimal() number, nonAscii() may glue a
 * valid() number to its character, and huge() and longText() fill with digits(). The forPaste flag
 * only widens the draw, adding tab or line-end padding, characters beyond the 16-bit plane and
 * much longer texts.
 */
#include "TextGrammar.h"

#include "Dice.h"

#include <array>

namespace {

// How often each kind of text comes, typed and pasted; the order is that of TextGrammar::Kind.
constexpr std::array kTypedWeights{55, 10, 8, 10, 8, 6, 3};
// Each table adds up to 100, with one weight per Kind in declaration order. Typing leans on Valid
// (55), while pasting spreads more evenly, with Valid and Long at 20 each.
constexpr std::array kPastedWeights{20, 10, 14, 10, 12, 14, 20};

// Of the long pasted texts, how many are giant.
constexpr int kGiantPercent = 10;

// Numbers near the ends of the 32-bit range and of the conversion's own limits.
constexpr std::array<const char*, 22> kEdges{"2147483647",
                                             "2147483648",
                                             "-2147483648",
                                             "-2147483649",
                                             "4294967295",
                                             "4294967296",
                                             "21474836470",
                                             "214748364",
                                             "214748365",
                                             "-214748364",
                                             "0000000000002147483647",
                                             "-00000000002147483648",
                                             "9999999999",
                                             "-9999999999",
                                             "65536",
                                             "-65536",
                                             "46341",
                                             "-46341",
                                             "1",
                                             "-1",
                                             "0",
                                             "-0"};

// Fixed texts that are no plain decimal integer: empty text, bare or doubled signs, inner blanks,
// decimal, grouping and exponent marks, format specifiers, ampersands, markup, quotes and words
// such as VAI.
constexpr std::array<const char*, 30> kInvalid{
    "",      "-",     "+",     "--5", "+-5",    "-+5", "- 5", "1 2", "12a",      "1.0",
    "1,000", "1e3",   "1_000", "50%", "%s%n%d", "&",   "1&2", "&&",  "<b>1</b>", "'",
    "''",    "\"5\"", "\\",    "abc", "VAI",    "OK",  "?",   "()",  "0b101",    "1/2"};

constexpr std::array<const char*, 5> kHexPrefixes{"$", "x", "X", "0x", "0X"};
// Hexadecimal texts that go wrong: a sign before or after the prefix, a doubled zero, or a prefix
// with no digits.
constexpr std::array<const char*, 9> kHexMistakes{"-$10", "+$10", "-0x10", "$-1", "00x10",
                                                  "0x-1", "x-1",  "$",     "0x"};
// This holds 22 digits plus the terminating null, and hexadecimal() draws below 22, so the null is
// never appended.
constexpr char kHexDigits[] = "0123456789abcdefABCDEF";

// Digits, signs and blanks of other scripts, and letters a desktop keyboard types.
constexpr std::array<const char16_t*, 22> kOtherScripts{
    u"è",       u"\u0663",       u"\uFF11\uFF12", u"\u22125", u"5\u00A0", u"\u00A05",
    u"\u00B2",  u"\u216B",       u"5\u0301",      u"\u066B",  u"\u00DF",  u"\u20AC",
    u"\u00FF",  u"\u0968\u0969", u"\u4E00",       u"\u05D0",  u"\u200B5", u"5\u200E",
    u"\uFEFF1", u"\u00BD",       u"\u2163",       u"\u0CE7"};

// Beyond the 16-bit plane: a keyboard does not send these, a paste can.
constexpr std::array<const char16_t*, 3> kAstral{u"\U0001F600", u"\U0001D7D9", u"7\U0001F44D"};

// Characters of long texts: everything a child's keyboard makes, and a few more.
constexpr char16_t kLongAlphabet[] =
    u"0123456789          +-$xX abcdefABCDEF.,;:!?%&'\"()[]{}<>/\\|_=*#@~^`èéàòùç€\u00A0";

} // namespace

// The draw's index becomes the Kind directly, which is why the weight tables follow Kind's order.
QString TextGrammar::typed()
{
    return text(static_cast<Kind>(m_dice.weighted(kTypedWeights)), false);
}

QString TextGrammar::pasted()
{
    return text(static_cast<Kind>(m_dice.weighted(kPastedWeights)), true);
}

QString TextGrammar::text(Kind kind, bool forPaste)
{
    switch (kind) {
    case Kind::Valid:
        return valid();
    case Kind::Invalid:
        return invalid();
    case Kind::Huge:
        return huge();
    case Kind::Hexadecimal:
        return hexadecimal();
    case Kind::BlankPadded:
        return blankPadded(forPaste);
    case Kind::NonAscii:
        return nonAscii(forPaste);
    case Kind::Long:
        return longText(forPaste);
    }
    // This is reached only for a value outside Kind's seven members, such as one drawn from a
    // weight table longer than the enum.
    return {};
}

QString TextGrammar::valid()
{
    QString number;
    // Mostly the small numbers of a school drill, so that exercises often come out right;
    // large ones often enough for sums and products to overflow.
    switch (m_dice.below(6)) {
    // Three of the six faces give 0 to 12, one gives -100 to 1000, and two give any integer.
    case 0:
    case 1:
    case 2:
        number = QString::number(m_dice.between(0, 12));
        break;
    case 3:
        number = QString::number(m_dice.between(-100, 1000));
        break;
    default:
        number = QString::number(m_dice.anyInteger());
        break;
    }
    // Leading zeros go after any minus sign, so -7 can become -007 with the same value.
    if (m_dice.chance(10)) {
        number.insert(number.startsWith(u'-') ? 1 : 0, QString(m_dice.between(1, 4), u'0'));
    }
    // The plus is added only to non-negative numbers, so no text reads +-5. Together with the
    // zeros above, 12 can become +0012.
    if (m_dice.chance(8) && !number.startsWith(u'-')) {
        number.prepend(u'+');
    }
    return number;
}

QString TextGrammar::invalid()
{
    return QString::fromUtf8(m_dice.pick(kInvalid));
}

QString TextGrammar::huge()
{
    // Half the time this is a fixed edge value. Otherwise it is 11 to 80 digits, more than the ten
    // of the 32-bit limit, so the value overflows unless the digits begin with zeros.
    if (m_dice.chance(50)) {
        return QString::fromUtf8(m_dice.pick(kEdges));
    }
    QString number = digits(m_dice.between(11, 80));
    if (m_dice.chance(30)) {
        number.prepend(u'-');
    }
    return number;
}

QString TextGrammar::hexadecimal()
{
    if (m_dice.chance(20)) {
        return QString::fromUtf8(m_dice.pick(kHexMistakes));
    }
    QString number = QString::fromUtf8(m_dice.pick(kHexPrefixes));
    if (m_dice.chance(15)) {
        number += QString(m_dice.between(1, 6), u'0');
    }
    // Mostly 1 to 8 digits, which fit 32 unsigned bits. Otherwise 9 to 12, which do not fit unless
    // they begin with zeros.
    const int count = m_dice.chance(85) ? m_dice.between(1, 8) : m_dice.between(9, 12);
    for (int i = 0; i < count; ++i) {
        number += QChar::fromLatin1(kHexDigits[m_dice.below(sizeof kHexDigits - 1)]);
    }
    if (m_dice.chance(8)) {
        // The g goes at a position from 1 to the end, never first: $1f with position 2 becomes
        // $1gf.
        number.insert(m_dice.between(1, static_cast<int>(number.size())), u'g');
    }
    return number;
}

QString TextGrammar::blankPadded(bool forPaste)
{
    QString number = m_dice.chance(70) ? valid() : hexadecimal();
    // Typed texts draw only cases 0 to 2. The leading tab or line end comes only in pastes,
    // because those characters are keys of their own when typing.
    switch (m_dice.below(forPaste ? 4 : 3)) {
    case 0:
        return blanks(6) + number;
    case 1:
        return number + blanks(3);
    case 2:
        return blanks(3) + number + blanks(3);
    default:
        return (m_dice.chance(50) ? QStringLiteral("\t") : QStringLiteral("\n")) + number;
    }
}

QString TextGrammar::nonAscii(bool forPaste)
{
    // Characters beyond the 16-bit plane come only from a paste, a quarter of the time.
    if (forPaste && m_dice.chance(25)) {
        return QString::fromUtf16(m_dice.pick(kAstral));
    }
    QString text = QString::fromUtf16(m_dice.pick(kOtherScripts));
    if (m_dice.chance(40)) {
        text = m_dice.chance(50) ? valid() + text : text + valid();
    }
    return text;
}

QString TextGrammar::longText(bool forPaste)
{
    // Typing goes key by key, so typed texts stay shorter than pasted ones; now and then a
    // paste brings a text far longer than any window.
    int length = m_dice.between(30, 300);
    // A paste replaces the typed length of 30 to 300: one paste in ten is 20000 to 200000
    // characters, and the rest are 100 to 6000.
    if (forPaste) {
        length = m_dice.chance(kGiantPercent) ? m_dice.between(20000, 200000)
                                              : m_dice.between(100, 6000);
    }
    if (m_dice.chance(40)) {
        return digits(length);
    }
    // The size leaves out the terminating null, so the null is never drawn.
    constexpr int kAlphabetSize = static_cast<int>(std::size(kLongAlphabet)) - 1;
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i) {
        text += QChar(kLongAlphabet[m_dice.below(kAlphabetSize)]);
    }
    return text;
}

// Each digit is drawn on its own, so the text can begin with zeros.
QString TextGrammar::digits(int count)
{
    QString text;
    text.reserve(count);
    for (int i = 0; i < count; ++i) {
        text += QChar(u'0' + m_dice.below(10));
    }
    return text;
}

// Gives 1 to most spaces, so padding is never empty.
QString TextGrammar::blanks(int most)
{
    return QString(m_dice.between(1, most), u' ');
}
