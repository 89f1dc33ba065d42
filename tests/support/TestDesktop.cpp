/*
 * Chooses, by the design's name, which test widget draws each window the shell creates, then hands
 * that widget over to draw the window.
 */
#include "TestDesktop.h"

#include "Sandbox.h"
#include "Windows.h"

#include <string_view>

std::unique_ptr<ToolkitWindow> TestDesktop::createWindow(Form& form, const FormDesign& design)
{
    std::unique_ptr<desktop::FormWidget> widget;
    if (design.name == std::string_view("Formcen")) {
        widget = std::make_unique<FormcenWidget>(events(), form, design);
    } else if (design.name == std::string_view("Formcan")) {
        widget = std::make_unique<FormcanWidget>(events(), form, design);
    } else if (design.name == std::string_view("Sandbox")) {
        widget = std::make_unique<SandboxWidget>(events(), form, design);
    } else {
        // Designs the tests don't name are still drawn, by the generic DesignedWidget.
        widget = std::make_unique<DesignedWidget>(events(), form, design);
    }
    return windowDrawnBy(form, std::move(widget));
}
