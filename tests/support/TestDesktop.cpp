#include "TestDesktop.h"

#include "Sandbox.h"
#include "Windows.h"

#include "desktop/FormView.h"

#include <string_view>

std::unique_ptr<WindowView> TestDesktop::createWindow(Form& form, const FormDesign& design)
{
    std::unique_ptr<desktop::FormWidget> widget;
    if (design.name == std::string_view("Formcen")) {
        widget = std::make_unique<FormcenWidget>(form, design);
    } else if (design.name == std::string_view("Formcan")) {
        widget = std::make_unique<FormcanWidget>(form, design);
    } else if (design.name == std::string_view("Sandbox")) {
        widget = std::make_unique<SandboxWidget>(form, design);
    } else {
        widget = std::make_unique<DesignedWidget>(form, design);
    }
    return std::make_unique<desktop::FormView>(std::move(widget));
}
