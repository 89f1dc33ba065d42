#include "desktop/Mnemonic.h"

namespace desktop {

namespace {

constexpr QChar kMark = u'&';

} // namespace

QString Mnemonic::withoutMarks(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != kMark) {
            plain.append(text.at(i));
        } else if (i + 1 < text.size() && text.at(i + 1) == kMark) {
            plain.append(kMark);
            ++i;
        }
    }
    return plain;
}

} // namespace desktop
