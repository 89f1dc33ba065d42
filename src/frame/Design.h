#pragma once

// A window's layout as plain data: what a window is built from at start-up.
// Nothing here knows about a toolkit; a front end's factory turns these rows
// into a live window.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

class Form;

// A handler is a method of the window that owns the element, one per
// event; the table holds it as a plain function that calls that method.
using Handler = void (*)(Form& form);

template <class> struct HandlerOwner;

template <class ConcreteForm> struct HandlerOwner<void (ConcreteForm::*)()>
{
    using type = ConcreteForm;
};

template <auto method> void callHandler(Form& form)
{
    using ConcreteForm = typename HandlerOwner<decltype(method)>::type;
    (static_cast<ConcreteForm&>(form).*method)();
}

// Lets a design table name a handler of a concrete window class:
// handler<&TFormcen::Button1Click>.
template <auto method> constexpr Handler handler = &callHandler<method>;

// Colours the desktop decides, as opposed to fixed red/green/blue values.
enum class SystemColour
{
    None,
    WindowText,
    ButtonText,
};

struct Colour
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    SystemColour system = SystemColour::None;

    constexpr bool operator==(const Colour&) const = default;
};

constexpr Colour clPurple{128, 0, 128};
constexpr Colour clYellow{255, 255, 0};
constexpr Colour clSilver{192, 192, 192};
constexpr Colour clRed{255, 0, 0};
constexpr Colour clBlue{0, 0, 255};
constexpr Colour clWindowText{0, 0, 0, SystemColour::WindowText};
constexpr Colour clBtnText{0, 0, 0, SystemColour::ButtonText};

// The faces the windows were drawn with; both map to one free sans-serif.
enum class FontFace
{
    MsSansSerif,
    Arial,
};

enum class FontStyle
{
    Regular,
    Bold,
    Italic,
    BoldItalic,
};

struct FontDesign
{
    FontFace face = FontFace::MsSansSerif;
    int pixelHeight = 0; // character height: the cell less its internal leading
    FontStyle style = FontStyle::Regular;
    Colour colour = clWindowText;
};

struct Placement
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const Placement&) const = default;
};

enum class ElementKind
{
    Label,
    EntryField,
    SpeedButton,
    PushButton,
    PictureBox,
};

struct ElementDesign
{
    ElementKind kind = ElementKind::Label;
    std::string_view name{};
    Placement place{};
    std::string_view text{};            // caption, label text or initial content
    std::optional<FontDesign> font{};   // none: the window's font
    std::optional<Colour> background{}; // none: the window's colour
    std::string_view picture{};         // resource path, picture boxes only
    // What a screen reader calls an element whose text does not say what
    // it is: a button by what it does, a picture by what it shows.
    std::string_view accessibleName{};
    // What a screen reader adds after the name: what a button shows or does.
    std::string_view accessibleDescription{};
    // A key that clicks a button while it is visible and its window active
    // (portable text such as "Alt+A"); the caption is not marked for it.
    std::string_view accessKey{};
    // The label whose text names this element for a screen reader (the
    // prompt beside an entry field), followed whenever that text changes.
    std::string_view labelledBy{};
    bool visible = true;
    int tabOrder = -1; // focusable kinds only; -1: not in the order
    Handler onClick = nullptr;
};

enum class WindowPlace
{
    CentredOnScreen, // the first time it is shown
    Fixed,           // at left, top; moved onto the main window's monitor if needed
};

// How assistive technology presents a window: an ordinary window the child
// works in, or an alert, whose texts a screen reader reads out in order each time it
// becomes active, without the child moving through them.
enum class WindowRole
{
    Standard,
    Alert,
};

struct FormDesign
{
    std::string_view name{};
    std::string_view caption{};
    int outerWidth = 0; // border and caption included
    int outerHeight = 0;
    WindowPlace place = WindowPlace::Fixed;
    int left = 0;
    int top = 0;
    Colour background{};
    FontDesign font{};
    WindowRole role = WindowRole::Standard;
    Handler onActivate = nullptr;
    std::span<const ElementDesign> elements{};
};
