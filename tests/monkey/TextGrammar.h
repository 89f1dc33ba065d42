#pragma once

#include <QString>

class Dice;

// What a child might put into an entry field: valid numbers, invalid ones, huge ones,
// hexadecimal ones, numbers padded with blanks, numbers in other scripts, and long texts.
// Typed texts hold only what a keyboard sends as text (no tabs or line ends, which are keys of
// their own, and no characters beyond the 16-bit plane); pasted texts can hold anything.
class TextGrammar
{
public:
    explicit TextGrammar(Dice& dice) : m_dice(dice) {}

    QString typed();
    QString pasted();

private:
    enum class Kind
    {
        Valid,
        Invalid,
        Huge,
        Hexadecimal,
        BlankPadded,
        NonAscii,
        Long,
    };

    QString text(Kind kind, bool forPaste);
    QString valid();
    QString invalid();
    QString huge();
    QString hexadecimal();
    QString blankPadded(bool forPaste);
    QString nonAscii(bool forPaste);
    QString longText(bool forPaste);
    QString digits(int count);
    QString blanks(int most);

    Dice& m_dice;
};
