#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace desktop {

// Texts cross the frame as UTF-8; Qt holds them as QString. These two are
// the only crossing.
inline QString designText(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string frameText(const QString& text)
{
    return text.toStdString();
}

} // namespace desktop
