/*
 * Builds a small test window from a design written here, with elements of every kind and two
 * handlers, plus a widget class that looks up each element by name. Sandbox is the frame's side of
 * the window; SandboxWidget is the Qt side a test clicks and reads.
 */
#include "Sandbox.h"

#include "frame/Label.h"

#include <array>

namespace {

using Kind = ElementKind;

// One font for the whole window, passed as the window's font.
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

// The Note label is looked up only after the Form base is built from kSandbox.
Sandbox::Sandbox(Application& application)
    : Form(application, kSandbox), m_note(element<Label>("Note"))
{
}

// The note text changes first, so the change is already made when the failure callback runs.
void Sandbox::Fail()
{
    m_note->setText("changed before the failure");
    // With no callback set, Fail only changes the note.
    if (failure) {
        failure();
    }
}

// Every lookup goes through element, which stops the program with qFatal if a name is missing, so
// a renamed element fails as soon as the widget is built.
SandboxWidget::SandboxWidget(WindowEvents& events, Form& form, const FormDesign& design)
    : DesignedWidget(events, form, design), Note(element<desktop::LabelWidget>("Note")),
      Wide(element<desktop::LabelWidget>("Wide")), Far(element<desktop::LabelWidget>("Far")),
      First(element<desktop::EntryFieldWidget>("First")),
      Second(element<desktop::EntryFieldWidget>("Second")),
      Hidden(element<desktop::EntryFieldWidget>("Hidden")),
      Speed(element<desktop::SpeedButtonWidget>("Speed")),
      Push(element<desktop::PushButtonWidget>("Push")),
      Throwing(element<desktop::PushButtonWidget>("Throwing")),
      Cropped(element<desktop::PictureBoxWidget>("Cropped")),
      Framed(element<desktop::PictureBoxWidget>("Framed"))
{
}
