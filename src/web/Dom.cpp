#include "web/Dom.h"

#include "frame/WindowRules.h"

#include <charconv>
#include <cstddef>

// Each operation is one call into JavaScript (Dom.js): texts go as UTF-8 bytes the JavaScript
// side reads in place, nodes as embind's handles. Through embind's generic calls each would be
// several, every text copied into a string the JavaScript side then frees by calling back.
extern "C" {
emscripten::EM_VAL jsCreate(const char* tag, const char* className);
void jsAppend(emscripten::EM_VAL parent, emscripten::EM_VAL node);
void jsSetText(emscripten::EM_VAL node, const char* utf8, std::size_t length);
void jsSetAttribute(emscripten::EM_VAL node, const char* name, const char* utf8,
                    std::size_t length);
void jsSetStyle(emscripten::EM_VAL node, const char* property, const char* utf8,
                std::size_t length);
void jsSetPixels(emscripten::EM_VAL node, const char* property, int pixels);
void jsPlace(emscripten::EM_VAL node, int left, int top, int width, int height);
void jsSetFont(emscripten::EM_VAL node, int pixels, bool bold, bool italic, const char* colour,
               std::size_t length);
void jsSetClass(emscripten::EM_VAL node, const char* className, bool present);
void jsSetHidden(emscripten::EM_VAL node, bool hidden);
}

namespace dom {

using emscripten::val;

namespace {

std::string decimal(int number)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    return std::string(digits, end);
}

} // namespace

val document()
{
    return val::global("document");
}

val byId(const char* id)
{
    return document().call<val>("getElementById", std::string(id));
}

val create(const char* tag, const char* className)
{
    return val::take_ownership(jsCreate(tag, className));
}

void append(const val& parent, const val& node)
{
    jsAppend(parent.as_handle(), node.as_handle());
}

void setText(const val& node, std::string_view utf8)
{
    jsSetText(node.as_handle(), utf8.data(), utf8.size());
}

void appendText(const val& node, std::string_view utf8)
{
    node.call<void>("append", std::string(utf8));
}

void setAttribute(const val& node, const char* name, std::string_view value)
{
    jsSetAttribute(node.as_handle(), name, value.data(), value.size());
}

void setStyle(const val& node, const char* property, std::string_view value)
{
    jsSetStyle(node.as_handle(), property, value.data(), value.size());
}

void setPixels(const val& node, const char* property, int pixels)
{
    jsSetPixels(node.as_handle(), property, pixels);
}

void place(const val& node, const Placement& place)
{
    jsPlace(node.as_handle(), place.left, place.top, place.width, place.height);
}

void setClass(const val& node, const char* className, bool present)
{
    jsSetClass(node.as_handle(), className, present);
}

void setHidden(const val& node, bool hidden)
{
    jsSetHidden(node.as_handle(), hidden);
}

std::string cssColour(const Colour& colour)
{
    switch (colour.system) {
    case SystemColour::WindowText:
        return "var(--window-text)";
    case SystemColour::ButtonText:
        return "var(--button-text)";
    case SystemColour::None:
        break;
    }
    return "rgb(" + decimal(colour.red) + " " + decimal(colour.green) + " " + decimal(colour.blue) +
           ")";
}

void applyFont(const val& node, const FontDesign& font)
{
    const std::string colour = cssColour(font.colour);
    jsSetFont(node.as_handle(), font.pixelHeight, WindowRules::isBold(font.style),
              WindowRules::isItalic(font.style), colour.data(), colour.size());
}

bool isTab(const emscripten::val& keyEvent)
{
    return keyEvent["key"].as<std::string>() == "Tab" ||
           keyEvent["code"].as<std::string>() == "Tab";
}

} // namespace dom
