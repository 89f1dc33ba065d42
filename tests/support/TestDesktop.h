#pragma once

#include "desktop/ActivationEvents.h"
#include "desktop/DesktopFrontEnd.h"
#include "desktop/FormView.h"
#include "frame/Application.h"
#include "frame/Form.h"

// The desktop front end as the tests build it: each window the tests know
// by name is drawn by a widget that holds its elements by design name.
class TestDesktop : public desktop::DesktopFrontEnd
{
public:
    std::unique_ptr<WindowView> createWindow(Form& form, const FormDesign& design) override;

    // The program asked to end (a test runs no event loop it could leave).
    void quit() override
    {
        quitRequested = true;
        DesktopFrontEnd::quit();
    }
    bool quitRequested = false;
};

// The desktop front end, the application and the activation events, as
// main builds them.
struct Shell
{
    TestDesktop frontEnd;
    Application application{frontEnd};
    desktop::ActivationEvents activation{application};
};

// The widget that draws a window.
template <class Widget = desktop::FormWidget> Widget& widgetOf(const Form& form)
{
    return static_cast<Widget&>(static_cast<const desktop::FormView&>(form.view()).widget());
}
