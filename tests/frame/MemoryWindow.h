#pragma once

#include "frame/Design.h"
#include "frame/ToolkitWindow.h"

#include <memory>
#include <string>
#include <vector>

class Form;
class MemoryFrontEnd;
class WindowEvents;

// A window held in memory, with the keyboard and focus rules of the
// desktop the drill was drawn for, so the frame's rules can be run without
// a toolkit.
class MemoryWindow : public ToolkitWindow
{
public:
    // What an element is at any moment.
    struct Part
    {
        const ElementDesign* design = nullptr;
        std::size_t index = 0; // in the window's design
        std::string text;
        bool visible = true;
        Colour colour{};
        bool selected = false; // the whole text, while it has any
    };

    MemoryWindow(MemoryFrontEnd& frontEnd, WindowEvents& events, Form& form,
                 const FormDesign& design);
    ~MemoryWindow() override;

    Element* element(std::string_view name) override;
    Element* focusedElement() const override;
    // One monitor; the place is kept as the frame gives it.
    Placement openingMonitorArea() const override;
    Placement monitorArea() const override;
    Placement place() const override;
    void moveTo(int left, int top) override;
    void show() override;
    void raise() override {}
    void activate() override;
    void hide() override;
    void presentAgain() override {}
    void close() override;
    bool isVisible() const override { return m_visible; }
    bool isActive() const override;

    Form& form() const { return m_form; }
    Part* part(std::string_view name);
    Part* focus() const { return m_focus; }

    // What the child does here; the front end has sent it to this window.
    void click(Part& part);
    void type(const std::string& text);
    void clearField(Part& field);
    void pressKey(const std::string& key);
    // Tab and Shift+Tab: the next element in tab order, its text selected.
    void tab(bool forward);

    // What the elements ask of their window.
    void focusOn(Part* part, bool selectWholeText);
    void partHidden(Part& part);

private:
    void clickButton(Part& button);

    MemoryFrontEnd& m_frontEnd;
    WindowEvents& m_events;
    Form& m_form;
    const FormDesign& m_design;
    std::vector<std::unique_ptr<Part>> m_parts;
    std::vector<std::unique_ptr<Element>> m_elements;
    Part* m_focus = nullptr;
    bool m_visible = false;
    int m_left = 0;
    int m_top = 0;
};
