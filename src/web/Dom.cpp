/*
 * Thin wrappers that reach the page either through embind's generic val calls or through one
 * imported Dom.js function per operation. Texts cross as a pointer and a byte length into the
 * module's memory, and nodes and events as embind handles borrowed with as_handle(), so the caller
 * keeps ownership. The one exception is create, whose handle comes back owned. Answers that Dom.js
 * encodes as integers are decoded here: on/off states as 0 or 1, modifier keys as bits, and the
 * selection direction as the enum's value.
 */
#include "web/Dom.h"

#include "frame/WindowRules.h"

#include <charconv>
#include <cstddef>

// An operation the generic calls of embind would make in several calls into JavaScript is one
// (Dom.js): texts go as UTF-8 bytes the JavaScript side reads in place, nodes as embind's handles.
// Through embind's generic calls each would be several, every text copied into a string the
// JavaScript side then frees by calling back. What is one call either way stays generic.
extern "C" {
emscripten::EM_VAL jsCreate(const char* tag, const char* className);
void jsAppend(emscripten::EM_VAL parent, emscripten::EM_VAL node);
bool jsContains(emscripten::EM_VAL node, emscripten::EM_VAL other);
void jsSetText(emscripten::EM_VAL node, const char* utf8, std::size_t length);
int jsAddressOnOff(const char* name);
int jsStoredOnOff(const char* key);
void jsStoreOnOff(const char* key, bool on);
void jsSetNumberAttribute(emscripten::EM_VAL node, const char* name, int value);
void jsRemoveAttribute(emscripten::EM_VAL node, const char* name);
bool jsByFingerOrPen(emscripten::EM_VAL event);
bool jsMediaMatches(const char* query);
void jsSetAttribute(emscripten::EM_VAL node, const char* name, const char* utf8,
                    std::size_t length);
double jsNumberAttribute(emscripten::EM_VAL node, const char* name);
void jsSetStyle(emscripten::EM_VAL node, const char* property, const char* utf8,
                std::size_t length);
void jsSetPixels(emscripten::EM_VAL node, const char* property, int pixels);
void jsSetNumberStyle(emscripten::EM_VAL node, const char* property, int value);
void jsPlace(emscripten::EM_VAL node, int left, int top, int width, int height);
void jsSetFont(emscripten::EM_VAL node, int pixels, bool bold, bool italic, const char* colour,
               std::size_t length);
void jsSetClass(emscripten::EM_VAL node, const char* className, bool present);
bool jsHasClass(emscripten::EM_VAL node, const char* className);
void jsSetHidden(emscripten::EM_VAL node, bool hidden);
void jsSetDraggable(emscripten::EM_VAL node, bool draggable);
double jsScaleOnScreen(emscripten::EM_VAL node);
void jsDispatch(emscripten::EM_VAL node, const char* type);
void jsDispatchLater(emscripten::EM_VAL node, const char* type, int milliseconds);
void jsTypeInFocusedField(emscripten::EM_VAL field, const char* utf8, std::size_t length);
bool jsHasFocus(emscripten::EM_VAL node);
bool jsContainsFocus(emscripten::EM_VAL node);
void jsSetValue(emscripten::EM_VAL field, const char* utf8, std::size_t length);
int jsSelection(emscripten::EM_VAL field, int* start, int* end);
void jsSetSelection(emscripten::EM_VAL field, int start, int end, int direction);
int jsModifiers(emscripten::EM_VAL event);
void jsCapturePointer(emscripten::EM_VAL node, emscripten::EM_VAL event);
}

namespace dom {

using emscripten::val;

namespace {

// Sixteen chars hold any 32-bit int (at most 11, as in -2147483648), so to_chars cannot run out of
// room and ptr always marks the end of the digits; 255 gives "255".
std::string decimal(int number)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    return std::string(digits, end);
}

// The bits of jsModifiers (Dom.js).
constexpr int kShift = 1;
constexpr int kCtrl = 2;
constexpr int kAlt = 4;
constexpr int kMeta = 8;

} // namespace

// Each call looks the global up again; nothing is cached between calls.
val document()
{
    return val::global("document");
}

val window()
{
    return val::global("window");
}

// The id is copied into a JavaScript string; getElementById answers null where no element has it.
val byId(const char* id)
{
    return document().call<val>("getElementById", std::string(id));
}

val root()
{
    return document()["documentElement"];
}

bool pageHidden()
{
    // Any other state, such as "visible", counts as not hidden.
    return document()["visibilityState"].as<std::string>() == "hidden";
}

namespace {

// As Dom.js answers: 1 on, 0 off, anything else nothing.
std::optional<bool> onOff(int answer)
{
    // For example, an answer of -1 or 2 yields no value, so callers can tell "not given" apart
    // from "off".
    if (answer == 0 || answer == 1) {
        return answer == 1;
    }
    return std::nullopt;
}

} // namespace

std::optional<bool> addressOnOff(const char* name)
{
    return onOff(jsAddressOnOff(name));
}

std::optional<bool> storedOnOff(const char* key)
{
    return onOff(jsStoredOnOff(key));
}

void storeOnOff(const char* key, bool on)
{
    jsStoreOnOff(key, on);
}

bool mediaMatches(const char* query)
{
    return jsMediaMatches(query);
}

// The text goes into a JavaScript string, is lowered there and comes back as UTF-8; the result's
// byte length may differ from the input's.
std::string lowerCase(std::string_view utf8)
{
    return val(std::string(utf8)).call<std::string>("toLowerCase");
}

val create(const char* tag, const char* className)
{
    // jsCreate hands back a new handle, and take_ownership makes this val release it when the last
    // copy goes.
    return val::take_ownership(jsCreate(tag, className));
}

void append(const val& parent, const val& node)
{
    // Both handles are only borrowed for the call; the vals passed in still own them.
    jsAppend(parent.as_handle(), node.as_handle());
}

void remove(const val& node)
{
    node.call<void>("remove");
}

bool contains(const val& node, const val& other)
{
    return jsContains(node.as_handle(), other.as_handle());
}

void setText(const val& node, std::string_view utf8)
{
    jsSetText(node.as_handle(), utf8.data(), utf8.size());
}

void appendText(const val& node, std::string_view utf8)
{
    node.call<void>("append", std::string(utf8));
}

std::string text(const val& node)
{
    // textContent joins the text of every descendant, with no markup.
    return node["textContent"].as<std::string>();
}

void setAttribute(const val& node, const char* name, std::string_view value)
{
    jsSetAttribute(node.as_handle(), name, value.data(), value.size());
}

void setNumberAttribute(const val& node, const char* name, int value)
{
    jsSetNumberAttribute(node.as_handle(), name, value);
}

void removeAttribute(const val& node, const char* name)
{
    jsRemoveAttribute(node.as_handle(), name);
}

double numberAttribute(const val& node, const char* name)
{
    // A NaN answer passes through unchanged, so callers must test it before comparing.
    return jsNumberAttribute(node.as_handle(), name);
}

void setStyle(const val& node, const char* property, std::string_view value)
{
    jsSetStyle(node.as_handle(), property, value.data(), value.size());
}

void setPixels(const val& node, const char* property, int pixels)
{
    jsSetPixels(node.as_handle(), property, pixels);
}

void setNumberStyle(const val& node, const char* property, int value)
{
    jsSetNumberStyle(node.as_handle(), property, value);
}

void place(const val& node, const Placement& place)
{
    // One call sets all four edges in the node's own pixels, where four setPixels calls would make
    // four.
    jsPlace(node.as_handle(), place.left, place.top, place.width, place.height);
}

void setClass(const val& node, const char* className, bool present)
{
    jsSetClass(node.as_handle(), className, present);
}

bool hasClass(const val& node, const char* className)
{
    return jsHasClass(node.as_handle(), className);
}

void setHidden(const val& node, bool hidden)
{
    jsSetHidden(node.as_handle(), hidden);
}

bool isHidden(const val& node)
{
    // Reads the property, not the attribute; true only after setHidden(node, true) or an equal
    // change by the page.
    return node["hidden"].as<bool>();
}

bool isDisabled(const val& node)
{
    return node["disabled"].as<bool>();
}

void setDraggable(const val& node, bool draggable)
{
    jsSetDraggable(node.as_handle(), draggable);
}

Placement clientArea(const val& node)
{
    // Always starts at 0,0: the size inside the border, rounded to whole pixels by the browser.
    // Reading it makes the browser bring its layout up to date first.
    return {0, 0, node["clientWidth"].as<int>(), node["clientHeight"].as<int>()};
}

double scaleOnScreen(const val& node)
{
    return jsScaleOnScreen(node.as_handle());
}

void dispatch(const val& node, const char* type)
{
    jsDispatch(node.as_handle(), type);
}

void dispatchLater(const val& node, const char* type, int milliseconds)
{
    // The timer runs on the page's side; nothing here can cancel it once set.
    jsDispatchLater(node.as_handle(), type, milliseconds);
}

val activeElement()
{
    // Callers match the answer against their own nodes, so a null or the body simply matches none.
    return document()["activeElement"];
}

void focus(const val& node)
{
    node.call<void>("focus");
}

bool hasFocus(const val& node)
{
    return jsHasFocus(node.as_handle());
}

bool containsFocus(const val& node)
{
    return jsContainsFocus(node.as_handle());
}

void click(const val& node)
{
    node.call<void>("click");
}

std::string value(const val& field)
{
    return field["value"].as<std::string>();
}

void setValue(const val& field, std::string_view utf8)
{
    jsSetValue(field.as_handle(), utf8.data(), utf8.size());
}

void selectAll(const val& field)
{
    field.call<void>("select");
}

Selection selection(const val& field)
{
    // jsSelection writes start and end through the pointers and returns the direction as an int.
    Selection chosen;
    // The int is read in the enum's declared order: 0 None, 1 Forward, 2 Backward.
    chosen.direction = static_cast<Selection::Direction>(
        jsSelection(field.as_handle(), &chosen.start, &chosen.end));
    return chosen;
}

void setSelection(const val& field, const Selection& selection)
{
    // The inverse of selection(): the direction goes back as that same ordinal.
    jsSetSelection(field.as_handle(), selection.start, selection.end,
                   static_cast<int>(selection.direction));
}

void typeInFocusedField(const val& field, std::string_view utf8)
{
    jsTypeInFocusedField(field.as_handle(), utf8.data(), utf8.size());
}

void showModal(const val& dialog)
{
    dialog.call<void>("showModal");
}

void closeDialog(const val& dialog)
{
    dialog.call<void>("close");
}

bool isOpen(const val& dialog)
{
    return dialog["open"].as<bool>();
}

val target(const val& event)
{
    return event["target"];
}

val relatedTarget(const val& event)
{
    return event["relatedTarget"];
}

void preventDefault(const val& event)
{
    event.call<void>("preventDefault");
}

void stopPropagation(const val& event)
{
    event.call<void>("stopPropagation");
}

std::string key(const val& keyEvent)
{
    return keyEvent["key"].as<std::string>();
}

Modifiers modifiers(const val& event)
{
    // Read once into a bit set; each flag below tests one bit.
    const int held = jsModifiers(event.as_handle());
    return {(held & kShift) != 0, (held & kCtrl) != 0, (held & kAlt) != 0, (held & kMeta) != 0};
}

bool isTab(const val& keyEvent)
{
    // Either the key or the physical code may say Tab, so Shift+Tab is caught in both forms.
    return key(keyEvent) == "Tab" || keyEvent["code"].as<std::string>() == "Tab";
}

bool byFingerOrPen(const val& pointerEvent)
{
    return jsByFingerOrPen(pointerEvent.as_handle());
}

int button(const val& pointerEvent)
{
    return pointerEvent["button"].as<int>();
}

Point pointer(const val& pointerEvent)
{
    // Fractions are kept, since the stage may be scaled and these are screen pixels, not the
    // stage's.
    return {pointerEvent["clientX"].as<double>(), pointerEvent["clientY"].as<double>()};
}

void capturePointer(const val& node, const val& pointerEvent)
{
    jsCapturePointer(node.as_handle(), pointerEvent.as_handle());
}

std::string cssColour(const Colour& colour)
{
    // The two desktop colours become CSS variables so the page's theme decides them; any colour
    // with no system value falls out of the switch.
    switch (colour.system) {
    case SystemColour::WindowText:
        return "var(--window-text)";
    case SystemColour::ButtonText:
        return "var(--button-text)";
    case SystemColour::None:
        break;
    }
    // Space-separated CSS colour syntax: red 255, green 128, blue 0 gives "rgb(255 128 0)".
    return "rgb(" + decimal(colour.red) + " " + decimal(colour.green) + " " + decimal(colour.blue) +
           ")";
}

void applyFont(const val& node, const FontDesign& font)
{
    // Kept in a named string so its bytes stay alive for the whole jsSetFont call, which reads
    // them through the pointer and length.
    const std::string colour = cssColour(font.colour);
    jsSetFont(node.as_handle(), font.pixelHeight, WindowRules::isBold(font.style),
              WindowRules::isItalic(font.style), colour.data(), colour.size());
}

} // namespace dom
