#pragma once

#include <QString>

namespace desktop {

// Captions and labels mark a character to underline with "&" in front of
// it; "&&" stands for one "&".
class Mnemonic
{
public:
    // The text as it is drawn and as a screen reader should say it: the
    // marks dropped, "&&" read as "&", a "&" at the very end dropped too.
    static QString withoutMarks(const QString& text);
};

} // namespace desktop
