#pragma once

#include "frame/Design.h"

#include <emscripten/val.h>

#include <optional>
#include <string>
#include <string_view>

// Every call of the front end into the page (its nodes, events and text rules) but the adding of
// listeners (EventListeners.h), with texts as UTF-8 on the C++ side. Typed text only ever becomes
// a text node's content or a field's value, never markup. The program starts at build time on a
// document of its own (site/build-document.mjs), which has each of these that runs at start.
namespace dom {

// The page.
emscripten::val document();
// The browser's window: its focus says whether the page has the focus.
emscripten::val window();
emscripten::val byId(const char* id);
// The page's root element, whose attributes tell the page's scripts and tests how the program is.
emscripten::val root();
// Whether the page is out of sight (another tab, the browser minimised).
bool pageHidden();
// On ("1") or off ("0") as the page's address says of the parameter (`?name=1`); none where it
// names none, or gives it another value.
std::optional<bool> addressOnOff(const char* name);
// On or off as the page stored it on this device under the key; none where it stored nothing, or
// where the browser keeps no storage for it (a private window, storage turned off).
std::optional<bool> storedOnOff(const char* key);
// Kept on this device ("1" or "0"), where the browser lets it; else forgotten with the page.
void storeOnOff(const char* key, bool on);
// Whether the screen answers the media query ("(pointer: coarse)").
bool mediaMatches(const char* query);
// Lower case by the browser's full Unicode rules.
std::string lowerCase(std::string_view utf8);

// A new element; or, while the program starts, the one of that kind the page was built with
// (site/prerender.mjs writes the start window into the page from this same code), taken over in
// the order the program creates them, so that the page does not change as the program arrives.
emscripten::val create(const char* tag, const char* className);
// Appends the node unless it is there already (an element taken over stays where it is).
void append(const emscripten::val& parent, const emscripten::val& node);
void remove(const emscripten::val& node);
// Whether `other` is the node or inside it; never a null `other`.
bool contains(const emscripten::val& node, const emscripten::val& other);

void setText(const emscripten::val& node, std::string_view utf8);
// A text node after the node's last child.
void appendText(const emscripten::val& node, std::string_view utf8);
// All the text in the node.
std::string text(const emscripten::val& node);
void setAttribute(const emscripten::val& node, const char* name, std::string_view value);
void setNumberAttribute(const emscripten::val& node, const char* name, int value);
void removeAttribute(const emscripten::val& node, const char* name);
// The attribute read as a number: 0 where the node has none, not a number where it is no number.
double numberAttribute(const emscripten::val& node, const char* name);
void setStyle(const emscripten::val& node, const char* property, std::string_view value);
void setPixels(const emscripten::val& node, const char* property, int pixels);
// A property that takes a bare number (z-index).
void setNumberStyle(const emscripten::val& node, const char* property, int value);
void place(const emscripten::val& node, const Placement& place);
void setClass(const emscripten::val& node, const char* className, bool present);
bool hasClass(const emscripten::val& node, const char* className);
// A hidden node is neither shown nor clicked nor focused.
void setHidden(const emscripten::val& node, bool hidden);
bool isHidden(const emscripten::val& node);
bool isDisabled(const emscripten::val& node);
// Whether the browser drags the node (an image) out of the page on a press and move.
void setDraggable(const emscripten::val& node, bool draggable);

// The area inside the node's border, in its own pixels.
Placement clientArea(const emscripten::val& node);
// How many of the screen's pixels one of the node's own is drawn on (the page scales the stage to
// fit the screen); 1 while the node has no size.
double scaleOnScreen(const emscripten::val& node);
// Tells the page's scripts: an event of that type, with nothing more, on the node.
void dispatch(const emscripten::val& node, const char* type);
// The same, once that many milliseconds have passed.
void dispatchLater(const emscripten::val& node, const char* type, int milliseconds);

// The focus.
// The element with the focus; null or the page's body where none has it.
emscripten::val activeElement();
void focus(const emscripten::val& node);
bool hasFocus(const emscripten::val& node);
// Whether the node or an element inside it has the focus.
bool containsFocus(const emscripten::val& node);
// A click as the node's own, as from the keyboard.
void click(const emscripten::val& node);

// A text field's text and selection.
std::string value(const emscripten::val& field);
void setValue(const emscripten::val& field, std::string_view utf8);
void selectAll(const emscripten::val& field);
struct Selection
{
    enum class Direction
    {
        None,
        Forward,
        Backward
    };
    int start = 0;
    int end = 0;
    Direction direction = Direction::None;
};
Selection selection(const emscripten::val& field);
void setSelection(const emscripten::val& field, const Selection& selection);

// What the keyboard's key does in the focused field: types the text in place of the selection, the
// caret after it (Character), or rubs out the selection, else the character before the caret
// (Backspace, an empty text); by the field's own rules (a longest text), telling the page as the
// keyboard's typing does (an input event, a step to undo). Nothing where the field has no focus.
void typeInFocusedField(const emscripten::val& field, std::string_view utf8);

// A modal dialog.
void showModal(const emscripten::val& dialog);
void closeDialog(const emscripten::val& dialog);
bool isOpen(const emscripten::val& dialog);

// Events.
emscripten::val target(const emscripten::val& event);
// Where the focus comes from or goes to; null: from or to no element of the page.
emscripten::val relatedTarget(const emscripten::val& event);
void preventDefault(const emscripten::val& event);
void stopPropagation(const emscripten::val& event);
std::string key(const emscripten::val& keyEvent);
struct Modifiers
{
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
};
Modifiers modifiers(const emscripten::val& event);
// Tab, with or without Shift. WebKit gives Shift+Tab the key "Unidentified" and only its code
// says Tab: read by the key alone, it would pass to the browser's own navigation.
bool isTab(const emscripten::val& keyEvent);
// Whether a finger or a pen pressed, not a mouse.
bool byFingerOrPen(const emscripten::val& pointerEvent);
// The mouse button that went down or up (0: the primary, or a finger).
int button(const emscripten::val& pointerEvent);
struct Point
{
    double x = 0;
    double y = 0;
};
// Where the pointer is, in the screen's pixels from the viewport's corner.
Point pointer(const emscripten::val& pointerEvent);
// Every move and the release of the event's pointer go to the node until it is released.
void capturePointer(const emscripten::val& node, const emscripten::val& pointerEvent);

// A colour of the design as CSS; the desktop's own colours are the page's custom properties.
std::string cssColour(const Colour& colour);
void applyFont(const emscripten::val& node, const FontDesign& font);

} // namespace dom
