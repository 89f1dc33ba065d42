#include "frame/ErrorBox.h"

namespace {

constexpr unsigned char kFullStop = '.';

} // namespace

std::string ErrorBox::withFullStop(std::string_view message)
{
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > kFullStop) {
        text.push_back('.');
    }
    return text;
}
