/*
 * Maps the design's font and colour descriptions onto Qt fonts and colours, and builds one fixed
 * desktop palette from a table of role and colour rows. A colour that names a system colour is
 * resolved through that palette, so window text and button text follow it. Any other colour is
 * taken as its literal RGB value.
 */
#include "desktop/Theme.h"

#include "frame/WindowRules.h"

#include <array>

namespace desktop {

namespace {

// The faces the windows name are not free; Liberation Sans is drawn to the
// same metrics as the classic sans-serif faces, and fontconfig falls back to
// the system sans-serif when it is missing.
constexpr const char* kFreeSansSerif = "Liberation Sans";

// One palette entry: the role it sets and the RGB value that every colour group of that role
// receives.
struct PaletteRow
{
    QPalette::ColorRole role;
    Colour colour;
};

// The classic desktop scheme: silver-grey faces, white and grey 3-D edges.
constexpr std::array kDesktopColours{
    PaletteRow{QPalette::Window, {212, 208, 200}},
    PaletteRow{QPalette::WindowText, {0, 0, 0}},
    PaletteRow{QPalette::Button, {212, 208, 200}},
    PaletteRow{QPalette::ButtonText, {0, 0, 0}},
    PaletteRow{QPalette::Light, {255, 255, 255}},
    PaletteRow{QPalette::Midlight, {212, 208, 200}},
    PaletteRow{QPalette::Mid, {160, 160, 160}},
    PaletteRow{QPalette::Dark, {128, 128, 128}},
    PaletteRow{QPalette::Shadow, {64, 64, 64}},
    PaletteRow{QPalette::Base, {255, 255, 255}},
    PaletteRow{QPalette::AlternateBase, {255, 255, 255}},
    PaletteRow{QPalette::Text, {0, 0, 0}},
    PaletteRow{QPalette::BrightText, {255, 255, 255}},
    PaletteRow{QPalette::Highlight, {10, 36, 106}},
    PaletteRow{QPalette::HighlightedText, {255, 255, 255}},
    PaletteRow{QPalette::ToolTipBase, {255, 255, 225}},
    PaletteRow{QPalette::ToolTipText, {0, 0, 0}},
};

// The text colour of disabled widgets. It is applied after the table, and only to the Disabled
// group.
constexpr Colour kGreyedText{128, 128, 128};

QColor rgb(const Colour& colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

} // namespace

QFont Theme::font(const FontDesign& design)
{
    QFont font;
    // The face the design names is not read: only its height and style carry over, and the
    // sans-serif hint is the fallback.
    font.setFamilies({QString::fromLatin1(kFreeSansSerif)});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(design.pixelHeight);
    font.setBold(WindowRules::isBold(design.style));
    font.setItalic(WindowRules::isItalic(design.style));
    return font;
}

QColor Theme::colour(const Colour& colour)
{
    // Built on the first call and shared by every later one.
    static const QPalette desktop = desktopPalette();
    switch (colour.system) {
    case SystemColour::WindowText:
        return desktop.color(QPalette::WindowText);
    case SystemColour::ButtonText:
        return desktop.color(QPalette::ButtonText);
    // None falls through to the literal RGB value below.
    case SystemColour::None:
        break;
    }
    return rgb(colour);
}

QPalette Theme::desktopPalette()
{
    QPalette palette;
    for (const PaletteRow& row : kDesktopColours) {
        palette.setColor(row.role, rgb(row.colour));
    }
    // This must run after the table, because setColor with only a role writes every colour group.
    // In the reverse order, the table would overwrite the greyed text.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, rgb(kGreyedText));
    }
    return palette;
}

} // namespace desktop
