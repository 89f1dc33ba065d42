#include "web/Dom.h"

#include "frame/WindowRules.h"

#include <charconv>
#include <map>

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

// The page's own elements of one kind, as the page was built, and how many the program has taken.
struct Prerendered
{
    val nodes = val::array();
    int taken = 0;
};

val takeOver(const char* tag, const char* className)
{
    static std::map<std::string, Prerendered> kinds;
    if (kinds.empty()) {
        // The page's start focus is the program's to give, as it starts: given again, it tells
        // the window it is active.
        const val active = document()["activeElement"];
        if (!active.isNull() && byId("stage").call<bool>("contains", active)) {
            active.call<void>("blur");
        }
    }
    // An element of no class (a label's underlined character) is named by its tag alone.
    std::string selector = std::string("#stage ") + tag;
    if (*className != '\0') {
        selector += std::string(".") + className;
    }
    auto [found, first] = kinds.try_emplace(selector);
    if (first) {
        found->second.nodes = document().call<val>("querySelectorAll", selector);
    }
    Prerendered& kind = found->second;
    if (kind.taken >= kind.nodes["length"].as<int>()) {
        return val::null();
    }
    return kind.nodes[kind.taken++];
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
    val node = takeOver(tag, className);
    if (node.isNull()) {
        node = document().call<val>("createElement", std::string(tag));
    }
    node.set("className", std::string(className));
    return node;
}

void append(const val& parent, const val& node)
{
    if (!node["parentNode"].strictlyEquals(parent)) {
        parent.call<void>("append", node);
    }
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
    setStyle(node, "font-weight", WindowRules::isBold(font.style) ? "bold" : "normal");
    setStyle(node, "font-style", WindowRules::isItalic(font.style) ? "italic" : "normal");
    setStyle(node, "color", cssColour(font.colour));
}

bool isTab(const emscripten::val& keyEvent)
{
    return keyEvent["key"].as<std::string>() == "Tab" ||
           keyEvent["code"].as<std::string>() == "Tab";
}

} // namespace dom
