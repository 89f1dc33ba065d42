#pragma once

#include "frame/ToolkitWindow.h"

#include <functional>
#include <memory>

namespace desktop {

class FormWidget;

// A window of the frame as a top-level Qt widget: carries out what the
// frame decides and answers what Qt knows of it. The front end knows the
// widget by the frame's window while it lives.
class DesktopWindow : public ToolkitWindow
{
public:
    // `gone` runs as it is destroyed.
    DesktopWindow(std::unique_ptr<FormWidget> widget, std::function<void()> gone);
    ~DesktopWindow() override;

    Element* element(std::string_view name) override;
    Element* focusedElement() const override;
    Placement openingMonitorArea() const override;
    Placement monitorArea() const override;
    Placement place() const override;
    void moveTo(int left, int top) override;
    void show() override;
    void raise() override;
    void activate() override;
    void hide() override;
    void presentAgain() override;
    void close() override;
    bool isVisible() const override;
    bool isActive() const override;

private:
    std::unique_ptr<FormWidget> m_widget;
    std::function<void()> m_gone;
};

} // namespace desktop
