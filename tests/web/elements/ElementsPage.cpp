// A throwaway window with one or more of every element kind, for the browser tests of the front
// end's element kinds, window frame and box. The tests act as the program would (set a text,
// hide, give the focus, give the window the focus back, show the box) through the functions bound
// below, and read what the front end reported back.
#include "web/Dom.h"
#include "web/FormSection.h"
#include "web/Stage.h"
#include "web/WebEntryField.h"
#include "web/WebErrorBox.h"
#include "web/WebLabel.h"
#include "web/WebPushButton.h"
#include "web/WindowStack.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using emscripten::val;
using enum ElementKind;

constexpr FontDesign kWindowFont{FontFace::MsSansSerif, 13, FontStyle::Regular, clWindowText};
constexpr FontDesign kBold{FontFace::MsSansSerif, 13, FontStyle::Bold, clBlue};

// The list order differs from the tab order on purpose.
// clang-format off
constexpr std::array kElements{
    ElementDesign{.kind = Label, .name = "Label1", .place = {8, 8, 60, 16}, .text = "Etichetta", .font = kBold},
    ElementDesign{.kind = EntryField, .name = "Edit1", .place = {8, 40, 57, 24}, .text = "123", .accessibleName = "primo",
                  .tabOrder = 0},
    ElementDesign{.kind = EntryField, .name = "Edit2", .place = {8, 72, 57, 24}, .text = "4567", .accessibleName = "secondo",
                  .tabOrder = 2},
    ElementDesign{.kind = PushButton, .name = "Button2", .place = {100, 72, 75, 25}, .text = "Due", .tabOrder = 3},
    ElementDesign{.kind = PushButton, .name = "Button1", .place = {100, 40, 75, 25}, .text = "Uno", .tabOrder = 1},
    ElementDesign{.kind = SpeedButton, .name = "SpeedButton1", .place = {200, 40, 25, 25}, .text = "+"},
    ElementDesign{.kind = PictureBox, .name = "Image1", .place = {200, 80, 81, 57}, .picture = ":/pictures/girl.ppm",
                  .accessibleName = "disegno di una bambina"},
};
// clang-format on

const FormDesign kDesign{
    .name = "Prova",
    .caption = "Prova",
    .outerWidth = 320,
    .outerHeight = 240,
    .background = clSilver,
    .font = kWindowFont,
    .elements = kElements,
};

std::vector<std::string>& reported()
{
    static std::vector<std::string> lines;
    return lines;
}

void report(std::string line)
{
    reported().push_back(std::move(line));
}

std::unique_ptr<FormSection>& window()
{
    static std::unique_ptr<FormSection> created;
    return created;
}

std::unique_ptr<WebErrorBox>& box()
{
    static std::unique_ptr<WebErrorBox> created;
    return created;
}

WebElement& element(const std::string& name)
{
    WebElement* found = window()->element(name);
    if (found == nullptr) {
        throw std::invalid_argument("no element " + name);
    }
    return *found;
}

// What the front end reported since the last call, one line each.
val takeReported()
{
    val lines = val::array();
    for (const std::string& line : reported()) {
        lines.call<void>("push", line);
    }
    reported().clear();
    return lines;
}

void setText(const std::string& name, const std::string& text)
{
    WebElement& target = element(name);
    if (auto* label = dynamic_cast<WebLabel*>(&target)) {
        label->setText(text);
    } else if (auto* field = dynamic_cast<WebEntryField*>(&target)) {
        field->setText(text);
    } else if (auto* button = dynamic_cast<WebPushButton*>(&target)) {
        button->setText(text);
    }
}

std::string text(const std::string& name)
{
    WebElement& target = element(name);
    if (auto* label = dynamic_cast<WebLabel*>(&target)) {
        return label->text();
    }
    if (auto* field = dynamic_cast<WebEntryField*>(&target)) {
        return field->text();
    }
    return {};
}

void setVisible(const std::string& name, bool visible)
{
    element(name).showNode(visible);
}

// An entry field as the program gives it the focus; any other element through its node.
void giveFocus(const std::string& name)
{
    WebElement& target = element(name);
    if (auto* field = dynamic_cast<WebEntryField*>(&target)) {
        field->giveFocus();
    } else {
        dom::focus(target.node());
    }
}

// As when the window becomes active again.
void restoreFocus()
{
    window()->restoreFocus();
}

void showBox(const std::string& message)
{
    box()->show("calcolo-mentale", message);
}

void moveTo(int left, int top)
{
    window()->moveTo(left, top);
}

} // namespace

int main()
{
    FormSection::Events events;
    events.clicked = [](const ElementDesign& design) {
        report("click " + std::string(design.name));
    };
    events.pressed = [](bool) {
        report("press");
        return false;
    };
    events.focusEntered = [] { report("focus in"); };
    events.closeRequested = [] { report("close"); };
    // Where the title bar's drag would put the window: the page, as the frame would, puts it there.
    events.dragged = [](int left, int top) {
        report("drag " + std::to_string(left) + "," + std::to_string(top));
        window()->moveTo(left, top);
    };
    // Never destroyed, as the window on them.
    static const Stage stage(dom::byId("stage"));
    static WindowStack stack;
    window() = std::make_unique<FormSection>(kDesign, stage, stack, events);
    window()->moveTo(40, 30);
    window()->show();
    window()->setActiveLook(true);
    box() = std::make_unique<WebErrorBox>([] { report("box closed"); });
    return 0;
}

EMSCRIPTEN_BINDINGS(elements_page)
{
    emscripten::function("takeReported", &takeReported);
    emscripten::function("setText", &setText);
    emscripten::function("text", &text);
    emscripten::function("setVisible", &setVisible);
    emscripten::function("giveFocus", &giveFocus);
    emscripten::function("restoreFocus", &restoreFocus);
    emscripten::function("showBox", &showBox);
    emscripten::function("moveTo", &moveTo);
}
