/*
 * Lays out the result window: four labels hidden until `FormShow` fills them in, a picture, and
 * one button wired to `TFormcan::Button1Click`. `FormShow` runs on each activation.
 */
#include "result/FormcanDesign.h"

#include "result/TFormcan.h"

#include <array>

namespace {

using enum ElementKind;

// Each font is a face, a point size, a style and a colour; the labels' sizes set the verdict's
// scale.
constexpr FontDesign kWindowFont{FontFace::MsSansSerif, 11, FontStyle::Regular, clWindowText};
constexpr FontDesign kHeadline{FontFace::Arial, 48, FontStyle::Regular, clBlue};
constexpr FontDesign kAnswer{FontFace::Arial, 64, FontStyle::Regular, clWindowText};
constexpr FontDesign kVerdict{FontFace::Arial, 48, FontStyle::Italic, clPurple};
constexpr FontDesign kRemainder{FontFace::Arial, 16, FontStyle::Bold, clWindowText};

// clang-format off
constexpr std::array kElements{
    ElementDesign{.kind = Label, .name = "Label1", .place = {168, 48, 69, 55}, .text = "OK", .font = kHeadline, .visible = false},
    ElementDesign{.kind = Label, .name = "Label2", .place = {240, 144, 194, 72}, .text = "Label2", .font = kAnswer, .visible = false},
    ElementDesign{.kind = Label, .name = "Label3", .place = {88, 240, 383, 55}, .text = "è il risultato giusto", .font = kVerdict,
                  .visible = false},
    ElementDesign{.kind = Label, .name = "Label4", .place = {96, 320, 51, 19}, .text = "Label4", .font = kRemainder, .visible = false},
    ElementDesign{.kind = PictureBox, .name = "Image1", .place = {40, 32, 89, 129}, .picture = ":/pictures/girl.ppm",
                  .accessibleName = "disegno di una bambina sorridente"},
    ElementDesign{.kind = PushButton, .name = "Button1", .place = {432, 312, 75, 25}, .text = "CHIUDI", .tabOrder = 0,
                  .onClick = handler<&TFormcan::Button1Click>},
};
// clang-format on

} // namespace

// At a fixed place, `designPlace` puts the window 200,108 from the area's corner. `roomNeeded`
// with a margin of 8 then asks for 200+544+8 = 752 by 108+375+8 = 491. `Button1` holds the
// design's only tab place, so Tab always returns to it.
const FormDesign FormcanDesign{
    .name = "Formcan",
    .caption = "Risultato",
    .outerWidth = 544,
    .outerHeight = 375,
    .place = WindowPlace::Fixed,
    .left = 200,
    .top = 108,
    .background = clYellow,
    .font = kWindowFont,
    // A verdict is read out as soon as the window has it, in the order it is seen.
    .role = WindowRole::Alert,
    .onActivate = handler<&TFormcan::FormShow>,
    .elements = kElements,
};
