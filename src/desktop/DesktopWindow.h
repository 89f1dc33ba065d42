#pragma once

#include "frame/ToolkitWindow.h"

#include <memory>

class Form;

namespace desktop {

class DesktopFrontEnd;
class FormWidget;

// A window of the frame as a top-level Qt widget: carries out what the
// frame decides and answers what Qt knows of it. The front end knows the
// widget by the frame's window while it lives.
class DesktopWindow : public ToolkitWindow
{
public:
    DesktopWindow(DesktopFrontEnd& frontEnd, Form& window, std::unique_ptr<FormWidget> widget);
    ~DesktopWindow() override;

    Element* element(std::string_view name) override;
    Placement screenArea() const override;
    void moveTo(int left, int top) override;
    void moveOntoMonitorOf(const Form& other) override;
    void show() override;
    void raise() override;
    void activate() override;
    void hide() override;
    void presentAgain() override;
    void close() override;
    bool isVisible() const override;
    bool isActive() const override;

private:
    DesktopFrontEnd& m_frontEnd;
    Form& m_window;
    std::unique_ptr<FormWidget> m_widget;
};

} // namespace desktop
