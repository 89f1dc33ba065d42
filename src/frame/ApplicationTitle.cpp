#include "frame/ApplicationTitle.h"

#include "frame/FrontEnd.h"
#include "frame/Utf8.h"

#include <algorithm>

namespace {

// The title lived in a window text of limited size, counted in UTF-16 code
// units: longer ones were cut, never inside a character.
constexpr std::size_t kLongestTitle = 255;

std::string cutToLongestTitle(const std::string& title)
{
    std::size_t units = 0;
    std::size_t end = 0;
    while (end < title.size()) {
        const std::size_t length = Utf8::sequenceLength(static_cast<unsigned char>(title[end]));
        const std::size_t characterUnits = length == 4 ? 2 : 1; // a surrogate pair in UTF-16
        if (units + characterUnits > kLongestTitle) {
            break;
        }
        units += characterUnits;
        end += length;
    }
    return title.substr(0, end);
}

} // namespace

std::string ApplicationTitle::fromExecutablePath(std::string_view path, const FrontEnd& frontEnd)
{
    const std::size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    name = name.substr(0, name.find('.'));
    if (name.empty()) {
        return {};
    }

    // The first character keeps its case whole, however many bytes it takes.
    const std::size_t firstLength =
        std::min(Utf8::sequenceLength(static_cast<unsigned char>(name.front())), name.size());
    std::string title(name.substr(0, firstLength));
    title += frontEnd.lowerCase(name.substr(firstLength));
    return cutToLongestTitle(title);
}
