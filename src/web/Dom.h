#pragma once

#include "frame/Design.h"

#include <emscripten/val.h>

#include <string>
#include <string_view>

// The few DOM operations the front end needs, with texts as UTF-8 on the C++ side. Typed text
// only ever becomes a text node's content, never markup.
namespace dom {

emscripten::val document();
emscripten::val byId(const char* id);
// A new element; or, while the program starts, the one of that kind the page was built with
// (site/prerender.mjs writes the start window into the page from this same code), taken over in
// the order the program creates them, so that the page does not change as the program arrives.
emscripten::val create(const char* tag, const char* className);
// Appends the node unless it is there already (an element taken over stays where it is).
void append(const emscripten::val& parent, const emscripten::val& node);

void setText(const emscripten::val& node, std::string_view utf8);
// A text node after the node's last child.
void appendText(const emscripten::val& node, std::string_view utf8);
void setAttribute(const emscripten::val& node, const char* name, std::string_view value);
void setStyle(const emscripten::val& node, const char* property, std::string_view value);
void setPixels(const emscripten::val& node, const char* property, int pixels);
void place(const emscripten::val& node, const Placement& place);
void setClass(const emscripten::val& node, const char* className, bool present);
// A hidden node is neither shown nor clicked nor focused.
void setHidden(const emscripten::val& node, bool hidden);

// A colour of the design as CSS; the desktop's own colours are the page's custom properties.
std::string cssColour(const Colour& colour);
void applyFont(const emscripten::val& node, const FontDesign& font);

// Tab, with or without Shift. WebKit gives Shift+Tab the key "Unidentified" and only its code
// says Tab: read by the key alone, it would pass to the browser's own navigation.
bool isTab(const emscripten::val& keyEvent);

} // namespace dom
