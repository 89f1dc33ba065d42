#pragma once

#include "frame/ToolkitWindow.h"
#include "web/FormSection.h"

#include <functional>

class Form;
class PageFocus;
class WindowEvents;
class WindowStack;

// A window of the frame in the page, drawn as a FormSection: carries out what the frame decides
// (place, show, raise, activate, hide) and reports what the child does to it (presses, clicks,
// keys, the focus coming in, the close box, a drag) through the window events. A window is active
// while the focus is in it and the page has the focus.
class WebWindow : public ToolkitWindow
{
public:
    // `gone` runs as it is destroyed.
    WebWindow(WindowEvents& events, Form& form, const FormDesign& design, const Stage& stage,
              WindowStack& stack, const PageFocus& page, std::function<void()> gone);
    ~WebWindow() override;

    Element* element(std::string_view name) override;
    Element* focusedElement() const override;
    // The stage is the one monitor.
    Placement openingMonitorArea() const override;
    Placement monitorArea() const override;
    Placement place() const override;
    void moveTo(int left, int top) override;
    void show() override;
    void raise() override;
    void activate() override;
    void hide() override;
    // The live region reads out every judgement already (site/main.js): nothing more to tell.
    void presentAgain() override;
    // While the drill's keypad shows, its fields ask for no keyboard of the system's.
    void keypadShows(bool shows);
    void close() override;
    bool isVisible() const override;
    bool isActive() const override;

private:
    FormSection::Events events();

    WindowEvents& m_events;
    Form& m_form;
    const FormDesign& m_design;
    const PageFocus& m_page;
    std::function<void()> m_gone;
    FormSection m_section;
};
