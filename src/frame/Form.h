#pragma once

#include "frame/Design.h"
#include "frame/ToolkitWindow.h"

#include <memory>
#include <string_view>

class Application;

// A window built from its design at start-up through the front end. Its
// elements are found by their design names; its behaviour is one method per
// event in the subclass, which the application runs inside this window's
// guard.
class Form
{
public:
    Form(Application& application, const FormDesign& design);
    virtual ~Form();

    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // The element the design names; a design without it is a programming error.
    template <class Kind> Kind* element(std::string_view name) const
    {
        auto* found = dynamic_cast<Kind*>(m_window->element(name));
        if (found == nullptr) {
            missingElement(name);
        }
        return found;
    }

    // Asks to close this window, as its close box does: the main window ends
    // the program, any other only hides.
    void closeWindow();

    const FormDesign& design() const { return m_design; }
    ToolkitWindow& toolkitWindow() const { return *m_window; }
    Application& application() const { return m_application; }

private:
    [[noreturn]] static void missingElement(std::string_view name);

    Application& m_application;
    const FormDesign& m_design;
    std::unique_ptr<ToolkitWindow> m_window;
};
