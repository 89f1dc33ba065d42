/*
 * Describes the exercise window entirely as data: its fonts, two picture resources, and a table of
 * elements. Each element gives its kind, name, place, caption, font, accessibility text, access
 * key, starting visibility, tab order and click handler. TFormcen looks its elements up by these
 * names. Application::clicked runs the handler of the element at the index the front end reports,
 * so an element's position in the table is its identity for clicks. Most prompts, the three entry
 * fields, and the OK and VAI buttons start hidden; TFormcen's handlers reveal them one step at a
 * time.
 */
#include "exercise/FormcenDesign.h"

#include "exercise/TFormcen.h"

#include <array>

namespace {

using enum ElementKind;

// The window's default font. It holds the same values as kSign24, but changing one does not change
// the other.
constexpr FontDesign kWindowFont{FontFace::MsSansSerif, 24, FontStyle::Bold, clYellow};
// Used for the "+" and "-" buttons, the "=" label (Label9) and the underline label (Label11).
constexpr FontDesign kSign24{FontFace::MsSansSerif, 24, FontStyle::Bold, clYellow};
// Used only by the "x" button, SpeedButton3, which is set smaller than the other sign buttons.
constexpr FontDesign kSign16{FontFace::MsSansSerif, 16, FontStyle::Bold, clYellow};
// Used for the four operation names beside the sign buttons, Label1 to Label4.
constexpr FontDesign kName13{FontFace::MsSansSerif, 13, FontStyle::Bold, clYellow};
// Bold italic, for the title strip Labdi and the prompts Label5, Label6, Label8 and Label10.
constexpr FontDesign kPrompt13{FontFace::MsSansSerif, 13, FontStyle::BoldItalic, clYellow};
// Used only by the two OK buttons, SpeedButton5 and SpeedButton6.
constexpr FontDesign kConfirm13{FontFace::MsSansSerif, 13, FontStyle::Bold, clRed};
// Used only by the VAI button, SpeedButton7.
constexpr FontDesign kGo16{FontFace::MsSansSerif, 16, FontStyle::Bold, clBlue};
// Used for the two push buttons, Button1 (ESCI) and Button2 (Cancella).
constexpr FontDesign kButton13{FontFace::MsSansSerif, 13, FontStyle::Bold, clBtnText};

// A Qt resource path, shown by Image1 at the top left of the window.
constexpr std::string_view kLandscape = ":/pictures/landscape.ppm";
// A Qt resource path, shown by Image2 at the top right of the window.
constexpr std::string_view kGirl = ":/pictures/girl.ppm";

// clang-format off
constexpr std::array kElements{
    ElementDesign{.kind = Label, .name = "Label7", .place = {560, 128, 80, 29}, .text = "Label7", .visible = false},
    ElementDesign{.kind = Label, .name = "Label11", .place = {480, 192, 99, 29}, .text = "_______", .font = kSign24, .visible = false},
    ElementDesign{.kind = SpeedButton, .name = "SpeedButton1", .place = {16, 192, 25, 25}, .text = "+", .font = kSign24,
                  .accessibleName = "Addizione", .accessibleDescription = "+", .accessKey = "Alt+A", .onClick = handler<&TFormcen::SpeedButton1Click>},
    ElementDesign{.kind = SpeedButton, .name = "SpeedButton2", .place = {16, 224, 25, 25}, .text = "-", .font = kSign24,
                  .accessibleName = "Sottrazione", .accessibleDescription = "-", .accessKey = "Alt+S", .onClick = handler<&TFormcen::SpeedButton2Click>},
    ElementDesign{.kind = SpeedButton, .name = "SpeedButton3", .place = {16, 256, 25, 25}, .text = "x", .font = kSign16,
                  .accessibleName = "Moltiplicazione", .accessibleDescription = "x", .accessKey = "Alt+M", .onClick = handler<&TFormcen::SpeedButton3Click>},
    ElementDesign{.kind = SpeedButton, .name = "SpeedButton4", .place = {16, 288, 25, 25}, .text = ":",
                  .accessibleName = "Divisione", .accessibleDescription = ":", .accessKey = "Alt+D", .onClick = handler<&TFormcen::SpeedButton4Click>},
    ElementDesign{.kind = Label, .name = "Label1", .place = {48, 200, 70, 16}, .text = "Addizione", .font = kName13},
    ElementDesign{.kind = Label, .name = "Label2", .place = {48, 232, 79, 16}, .text = "Sottrazione", .font = kName13},
    ElementDesign{.kind = Label, .name = "Label3", .place = {48, 264, 105, 16}, .text = "Moltiplicazione", .font = kName13},
    ElementDesign{.kind = Label, .name = "Label4", .place = {48, 296, 66, 16}, .text = "Divisione", .font = kName13},
    ElementDesign{.kind = PictureBox, .name = "Image1", .place = {8, 0, 297, 161}, .picture = kLandscape,
                  .accessibleName = "disegno di un paesaggio di campagna"},
    ElementDesign{.kind = Label, .name = "Labdi", .place = {344, 48, 256, 16}, .text = "Calcolo a mente per la scuola primaria",
                  .font = kPrompt13, .background = clPurple},
    ElementDesign{.kind = Label, .name = "Label5", .place = {320, 96, 55, 16}, .text = "Label5", .font = kPrompt13, .visible = false},
    ElementDesign{.kind = Label, .name = "Label6", .place = {312, 144, 55, 16}, .text = "Label6", .font = kPrompt13, .visible = false},
    ElementDesign{.kind = Label, .name = "Label8", .place = {296, 184, 55, 16}, .text = "Label8", .font = kPrompt13, .visible = false},
    ElementDesign{.kind = Label, .name = "Label9", .place = {560, 176, 16, 29}, .text = "=", .font = kSign24, .visible = false},
    ElementDesign{.kind = SpeedButton, .name = "SpeedButton5", .place = {608, 128, 41, 33}, .text = "OK", .font = kConfirm13,
                  .accessibleName = "conferma il primo operando", .accessKey = "Alt+O", .visible = false,
                  .onClick = handler<&TFormcen::SpeedButton5Click>},
    ElementDesign{.kind = SpeedButton, .name = "SpeedButton6", .place = {608, 176, 41, 33}, .text = "OK", .font = kConfirm13,
                  .accessibleName = "conferma il secondo operando", .accessKey = "Alt+O", .visible = false,
                  .onClick = handler<&TFormcen::SpeedButton6Click>},
    ElementDesign{.kind = SpeedButton, .name = "SpeedButton7", .place = {608, 240, 41, 33}, .text = "VAI", .font = kGo16,
                  .accessibleDescription = "verifica il risultato", .accessKey = "Alt+V", .visible = false, .onClick = handler<&TFormcen::SpeedButton7Click>},
    ElementDesign{.kind = Label, .name = "Label10", .place = {312, 248, 130, 16}, .text = "qual è il risultato?", .font = kPrompt13,
                  .visible = false},
    ElementDesign{.kind = PictureBox, .name = "Image2", .place = {600, 8, 81, 57}, .picture = kGirl,
                  .accessibleName = "disegno di una bambina sorridente"},
    ElementDesign{.kind = EntryField, .name = "Edit1", .place = {496, 128, 57, 37}, .text = "   0", .background = clPurple,
                  .labelledBy = "Label6", .visible = false, .tabOrder = 0},
    ElementDesign{.kind = EntryField, .name = "Edit2", .place = {496, 176, 57, 37}, .text = "   0", .background = clPurple,
                  .labelledBy = "Label8", .visible = false, .tabOrder = 1},
    ElementDesign{.kind = EntryField, .name = "Edit3", .place = {496, 232, 57, 37}, .text = "", .background = clPurple,
                  .labelledBy = "Label10", .visible = false, .tabOrder = 2},
    ElementDesign{.kind = PushButton, .name = "Button1", .place = {456, 312, 75, 25}, .text = "ESCI", .font = kButton13,
                  .tabOrder = 3, .onClick = handler<&TFormcen::Button1Click>},
    ElementDesign{.kind = PushButton, .name = "Button2", .place = {368, 312, 75, 25}, .text = "Cancella", .font = kButton13,
                  .tabOrder = 4, .onClick = handler<&TFormcen::Button2Click>},
};
// clang-format on

} // namespace

// Both OK buttons share Alt+O. TFormcen hides SpeedButton5 before showing SpeedButton6, and hides
// both in Pulisci, so at most one of them is on screen at a time. Tab order runs Edit1, Edit2,
// Edit3, then ESCI and Cancella; the speed buttons have no tab order, since they never take the
// focus. Edit1 and Edit2 start with the text "   0", while Pulisci resets them to "0".
// Application::dragged uses the outer width and height as the size it keeps within reach.
const FormDesign FormcenDesign{
    .name = "Formcen",
    .caption = "Calcolo mentale",
    .outerWidth = 702,
    .outerHeight = 375,
    .place = WindowPlace::CentredOnScreen,
    .background = clPurple,
    .font = kWindowFont,
    .elements = kElements,
};
