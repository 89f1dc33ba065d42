#include "Sandbox.h"

#include "app/EntryField.h"
#include "app/Label.h"
#include "app/PictureBox.h"
#include "app/PushButton.h"
#include "app/SpeedButton.h"

#include <array>

namespace {

using Kind = ElementKind;

constexpr FontDesign kFont{FontFace::MsSansSerif, 13, FontStyle::Bold, clYellow};

// clang-format off
constexpr std::array kElements{
    ElementDesign{.kind = Kind::Label, .name = "Note", .place = {10, 10, 40, 16}, .text = "Note"},
    ElementDesign{.kind = Kind::Label, .name = "Wide", .place = {10, 150, 20, 16}, .text = "x"},
    ElementDesign{.kind = Kind::Label, .name = "Far", .place = {10, 400, 20, 16}, .text = "far", .visible = false},
    ElementDesign{.kind = Kind::SpeedButton, .name = "Speed", .place = {10, 100, 40, 30}, .text = "OK",
                  .onClick = handler<&Sandbox::Count>},
    ElementDesign{.kind = Kind::PictureBox, .name = "Cropped", .place = {220, 100, 30, 30}, .picture = ":/pictures/girl.ppm"},
    ElementDesign{.kind = Kind::PictureBox, .name = "Framed", .place = {270, 10, 100, 130}, .background = clSilver,
                  .picture = ":/pictures/girl.ppm"},
    ElementDesign{.kind = Kind::EntryField, .name = "First", .place = {10, 40, 80, 37}, .text = "123", .tabOrder = 0},
    ElementDesign{.kind = Kind::EntryField, .name = "Second", .place = {100, 40, 80, 37}, .text = "456", .tabOrder = 1},
    ElementDesign{.kind = Kind::EntryField, .name = "Hidden", .place = {190, 40, 60, 37}, .text = "789", .visible = false,
                  .tabOrder = 2},
    ElementDesign{.kind = Kind::PushButton, .name = "Push", .place = {60, 100, 75, 25}, .text = "Push", .tabOrder = 3,
                  .onClick = handler<&Sandbox::Count>},
    ElementDesign{.kind = Kind::PushButton, .name = "Throwing", .place = {140, 100, 75, 25}, .text = "Fail", .tabOrder = 4,
                  .onClick = handler<&Sandbox::Fail>},
};
// clang-format on

const FormDesign kSandbox{
    .name = "Sandbox",
    .caption = "Sandbox",
    .outerWidth = 420,
    .outerHeight = 260,
    .place = WindowPlace::CentredOnScreen,
    .background = clPurple,
    .font = kFont,
    .onActivate = handler<&Sandbox::Activated>,
    .elements = kElements,
};

} // namespace

Sandbox::Sandbox(Application& application)
    : Form(application, kSandbox), Note(element<Label>("Note")), Wide(element<Label>("Wide")),
      Far(element<Label>("Far")), First(element<EntryField>("First")),
      Second(element<EntryField>("Second")), Hidden(element<EntryField>("Hidden")),
      Speed(element<SpeedButton>("Speed")), Push(element<PushButton>("Push")),
      Throwing(element<PushButton>("Throwing")), Cropped(element<PictureBox>("Cropped")),
      Framed(element<PictureBox>("Framed"))
{
}

void Sandbox::Fail()
{
    Note->setText(QStringLiteral("changed before the failure"));
    if (failure) {
        failure();
    }
}
