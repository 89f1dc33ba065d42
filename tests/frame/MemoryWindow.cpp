/*
 * Holds a window's state in memory, with one Part per element design row, kept in design order. A
 * part's index is therefore its position in the design, in m_parts and in m_elements alike. The
 * element objects handed to the frame read and write those parts directly. click, type and
 * pressKey first report to WindowEvents and then apply the focus and selection rules here.
 * Activation goes through MemoryFrontEnd. Focus is a pointer to a part and is cleared when that
 * part is hidden.
 */
#include "MemoryWindow.h"

#include "MemoryFrontEnd.h"

#include "frame/EntryField.h"
#include "frame/Form.h"
#include "frame/Label.h"
#include "frame/PictureBox.h"
#include "frame/PushButton.h"
#include "frame/SpeedButton.h"
#include "frame/WindowEvents.h"
#include "frame/WindowRules.h"

namespace {

using Part = MemoryWindow::Part;

// The element interfaces over a part; each kind only what it offers.
template <class Kind> class MemoryElement : public Kind
{
public:
    // Holds references to its window and part, both owned by that window, which keeps them for as
    // long as it keeps this element.
    MemoryElement(MemoryWindow& window, Part& part) : m_window(window), m_part(part) {}

    void setVisible(bool visible) override
    {
        m_part.visible = visible;
        if (!visible) {
            // Only hiding has a side effect: the window drops the focus if this part held it.
            // Showing the part again does not bring the focus back.
            m_window.partHidden(m_part);
        }
    }

protected:
    MemoryWindow& m_window;
    Part& m_part;
};

template <class Kind> class MemoryTextElement : public MemoryElement<Kind>
{
public:
    using MemoryElement<Kind>::MemoryElement;

    std::string text() const override { return this->m_part.text; }
    void setText(std::string_view text) override { this->m_part.text = text; }
};

class MemoryEntryField : public MemoryTextElement<EntryField>
{
public:
    using MemoryTextElement::MemoryTextElement;

    void setText(std::string_view text) override
    {
        m_part.text = text;
        // Text set by the frame drops the selection, so the next key typed appends to it instead
        // of replacing it.
        m_part.selected = false;
    }
    void setColour(const Colour& background) override { m_part.colour = background; }
    void giveFocus() override
    {
        // Re-focusing a field that already has the focus would select its whole text again.
        // Skipping that keeps what the child typed from being replaced.
        if (m_window.focus() != &m_part) {
            m_window.focusOn(&m_part, true);
        }
    }
    // The caret stands at the end of the text, as after typing.
    void type(const KeypadKey& key) override
    {
        // A selected text is cleared by whatever key comes first. With "12" selected, typing '5'
        // gives "5" and Backspace gives "". Without a selection, Backspace on "12" gives "1".
        if (m_part.selected) {
            m_part.text.clear();
            m_part.selected = false;
        } else if (key.stroke == KeyStroke::Backspace && !m_part.text.empty()) {
            m_part.text.pop_back();
        }
        if (key.stroke == KeyStroke::Character) {
            m_part.text += key.typed;
        }
    }
};

std::unique_ptr<Element> elementFor(MemoryWindow& window, Part& part)
{
    switch (part.design->kind) {
    case ElementKind::Label:
        return std::make_unique<MemoryTextElement<Label>>(window, part);
    case ElementKind::EntryField:
        return std::make_unique<MemoryEntryField>(window, part);
    case ElementKind::SpeedButton:
        return std::make_unique<MemoryTextElement<SpeedButton>>(window, part);
    case ElementKind::PushButton:
        return std::make_unique<MemoryTextElement<PushButton>>(window, part);
    case ElementKind::PictureBox:
        return std::make_unique<MemoryElement<PictureBox>>(window, part);
    }
    return nullptr;
}

} // namespace

MemoryWindow::MemoryWindow(MemoryFrontEnd& frontEnd, WindowEvents& events, Form& form,
                           const FormDesign& design)
    : m_frontEnd(frontEnd), m_events(events), m_form(form), m_design(design)
{
    for (const ElementDesign& row : design.elements) {
        // Each part sits behind a unique_ptr so its address holds while m_parts grows, since
        // elements and m_focus point at it.
        auto part = std::make_unique<Part>();
        part->design = &row;
        // The index is taken before the push, so it equals the part's position in m_parts.
        part->index = m_parts.size();
        part->text = std::string(row.text);
        part->visible = row.visible;
        // An element with no background of its own takes the form's.
        part->colour = row.background.value_or(design.background);
        m_elements.push_back(elementFor(*this, *part));
        m_parts.push_back(std::move(part));
    }
}

MemoryWindow::~MemoryWindow()
{
    m_frontEnd.windowGone(*this);
}

Element* MemoryWindow::element(std::string_view name)
{
    const std::optional<std::size_t> found = WindowRules::find(m_design, name);
    // The design index that find returns is also the index into m_elements.
    return found.has_value() ? m_elements[*found].get() : nullptr;
}

Element* MemoryWindow::focusedElement() const
{
    return m_focus != nullptr ? m_elements[m_focus->index].get() : nullptr;
}

MemoryWindow::Part* MemoryWindow::part(std::string_view name)
{
    const std::optional<std::size_t> found = WindowRules::find(m_design, name);
    return found.has_value() ? m_parts[*found].get() : nullptr;
}

Placement MemoryWindow::openingMonitorArea() const
{
    return m_frontEnd.monitor();
}

Placement MemoryWindow::monitorArea() const
{
    return m_frontEnd.monitor();
}

Placement MemoryWindow::place() const
{
    // Only the position changes; the size always comes from the design.
    return {m_left, m_top, m_design.outerWidth, m_design.outerHeight};
}

void MemoryWindow::moveTo(int left, int top)
{
    m_left = left;
    m_top = top;
}

void MemoryWindow::show()
{
    m_visible = true;
}

void MemoryWindow::activate()
{
    // Activating a hidden window does nothing.
    if (m_visible) {
        m_frontEnd.activate(*this);
    }
}

void MemoryWindow::hide()
{
    m_visible = false;
    m_frontEnd.deactivate(*this);
}

void MemoryWindow::close()
{
    // The window hides only when the close request is granted; otherwise it stays as it is.
    if (m_events.closeRequested(m_form)) {
        hide();
    }
}

bool MemoryWindow::isActive() const
{
    return m_frontEnd.active() == this;
}

void MemoryWindow::focusOn(Part* part, bool selectWholeText)
{
    // Leaving an entry field for another element of the window drops its selection.
    if (m_focus != nullptr && m_focus != part) {
        // The element being left loses its selection, even when the new focus is null.
        m_focus->selected = false;
    }
    m_focus = part;
    // The selection flag only means something for entry fields; other parts never get it set here.
    if (part != nullptr && part->design->kind == ElementKind::EntryField) {
        part->selected = selectWholeText;
    }
}

void MemoryWindow::partHidden(Part& part)
{
    // A hidden element gives up the focus to its window, not to a neighbour.
    if (m_focus == &part) {
        m_focus = nullptr;
    }
}

void MemoryWindow::click(Part& part)
{
    // A press that the form's handler reports as taken ends the click here. Hidden parts are
    // ignored too, but only after the press has been reported.
    if (m_events.pressed(&m_form) || !part.visible) {
        return;
    }
    // A control takes the focus as it is pressed; the caret goes where the click is: at the end
    // here. Anything else leaves the focus, and an entry field's selection, where they are.
    if (WindowRules::isControl(part.design->kind)) {
        // Passing false leaves the text unselected, so typing after a click appends at the end.
        focusOn(&part, false);
    }
    const ElementKind kind = part.design->kind;
    if (kind == ElementKind::SpeedButton || kind == ElementKind::PushButton) {
        clickButton(part);
    }
}

void MemoryWindow::clickButton(Part& button)
{
    m_events.clicked(m_form, button.index);
}

void MemoryWindow::type(const std::string& text)
{
    m_events.keyPressed(&m_form);
    // The key press is reported even when no entry field has the focus.
    if (m_focus == nullptr || m_focus->design->kind != ElementKind::EntryField) {
        return;
    }
    // A selected text is replaced: "12" selected and then "7" typed gives "7".
    if (m_focus->selected) {
        m_focus->text.clear();
        m_focus->selected = false;
    }
    m_focus->text += text;
}

void MemoryWindow::clearField(Part& field)
{
    // Focusing with a selection drops any selection held elsewhere. The field is then emptied and
    // left unselected, so the next type appends to nothing.
    focusOn(&field, true);
    field.text.clear();
    field.selected = false;
}

void MemoryWindow::pressKey(const std::string& key)
{
    m_events.keyPressed(&m_form);
    // Tab and Shift+Tab move the focus and are never taken as access keys.
    if (key == "Tab" || key == "Shift+Tab") {
        tab(key == "Tab");
        return;
    }
    // A button's access key clicks it without moving the focus.
    const std::optional<std::size_t> target = WindowRules::accessKeyTarget(
        m_design, key, [this](std::size_t index) { return m_parts[index]->visible; });
    if (target.has_value()) {
        clickButton(*m_parts[*target]);
        return;
    }
    const bool clicks = key == "Return" || key == "Enter" || key == "Space";
    // Return, Enter and Space click only a focused push button; a focused speed button ignores
    // them.
    if (clicks && m_focus != nullptr && m_focus->design->kind == ElementKind::PushButton) {
        clickButton(*m_focus);
    }
}

void MemoryWindow::tab(bool forward)
{
    const std::optional<std::size_t> current =
        m_focus != nullptr ? std::optional(m_focus->index) : std::nullopt;
    const std::optional<std::size_t> next = WindowRules::nextInTabOrder(
        m_design, current, forward, [this](std::size_t index) { return m_parts[index]->visible; });
    if (next.has_value()) {
        // When the tab order yields nothing, the focus stays where it was.
        focusOn(m_parts[*next].get(), true);
    }
}
