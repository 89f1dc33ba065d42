#include "web/Dom.h"

#include <charconv>

namespace dom {

using emscripten::val;

namespace {

// Node.TEXT_NODE
constexpr int kTextNode = 3;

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
    val node = document().call<val>("createElement", std::string(tag));
    node.set("className", std::string(className));
    return node;
}

// The text node a node already has keeps it: WebKit drops a click whose press landed on a text
// node replaced before the release (a button whose caption a verdict changes as it is pressed).
void setText(val node, std::string_view utf8)
{
    val text = node["firstChild"];
    if (!text.isNull() && text["nodeType"].as<int>() == kTextNode && text["nextSibling"].isNull()) {
        text.set("data", std::string(utf8));
        return;
    }
    node.set("textContent", std::string(utf8));
}

void setAttribute(const val& node, const char* name, std::string_view value)
{
    node.call<void>("setAttribute", std::string(name), std::string(value));
}

// Through the style object, which the page's Content Security Policy allows, unlike a style
// attribute written as text.
void setStyle(const val& node, const char* property, const std::string& value)
{
    node["style"].call<void>("setProperty", std::string(property), value);
}

void setPixels(const val& node, const char* property, int pixels)
{
    setStyle(node, property, decimal(pixels) + "px");
}

void place(const val& node, const Placement& place)
{
    setPixels(node, "left", place.left);
    setPixels(node, "top", place.top);
    setPixels(node, "width", place.width);
    setPixels(node, "height", place.height);
}

void setClass(const val& node, const char* className, bool present)
{
    node["classList"].call<void>("toggle", std::string(className), present);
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
    setPixels(node, "font-size", font.pixelHeight);
    const bool bold = font.style == FontStyle::Bold || font.style == FontStyle::BoldItalic;
    const bool italic = font.style == FontStyle::Italic || font.style == FontStyle::BoldItalic;
    setStyle(node, "font-weight", bold ? "bold" : "normal");
    setStyle(node, "font-style", italic ? "italic" : "normal");
    setStyle(node, "color", cssColour(font.colour));
}

bool isTab(const emscripten::val& keyEvent)
{
    return keyEvent["key"].as<std::string>() == "Tab" ||
           keyEvent["code"].as<std::string>() == "Tab";
}

} // namespace dom
