#pragma once

#include <QString>

#include <string_view>

// The design tables hold their texts as UTF-8 string views.
inline QString designText(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
