/*
 * Splits a caption into the runs it is drawn as, by its ampersand marks, and joins those runs back
 * into the unmarked text; plain() is built on runs(), so both keep one rule.
 */
#include "frame/Caption.h"

#include "frame/Utf8.h"

#include <algorithm>

namespace {

constexpr char kMark = '&';

} // namespace

std::vector<Caption::Run> Caption::runs(std::string_view text)
{
    std::vector<Run> drawn;
    std::string plain;
    // Example: "a&&b&c" gives the plain run "a&b" and then the underlined run "c". A lone "&" at
    // the very end matches no branch and is dropped.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != kMark) {
            plain += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == kMark) {
            plain += kMark;
            ++i;
        } else if (i + 1 < text.size()) {
            // The underlined character is one whole UTF-8 sequence, clamped so that a sequence cut
            // short at the end takes only the bytes left.
            const std::size_t length = std::min(
                Utf8::sequenceLength(static_cast<unsigned char>(text[i + 1])), text.size() - i - 1);
            if (!plain.empty()) {
                drawn.push_back({std::move(plain), false});
                plain.clear();
            }
            drawn.push_back({std::string(text.substr(i + 1, length)), true});
            i += length;
        }
    }
    if (!plain.empty()) {
        drawn.push_back({std::move(plain), false});
    }
    return drawn;
}

std::string Caption::plain(std::string_view text)
{
    std::string drawn;
    for (const Run& run : runs(text)) {
        drawn += run.text;
    }
    return drawn;
}
