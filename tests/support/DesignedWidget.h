#pragma once

#include "desktop/DesignText.h"
#include "desktop/FormWidget.h"

#include <string_view>

// A desktop window as a test reads it: its elements by design name as the
// Qt widgets that draw them.
class DesignedWidget : public desktop::FormWidget
{
public:
    DesignedWidget(WindowEvents& events, Form& form, const FormDesign& design)
        : FormWidget(events, form, design), m_form(form)
    {
    }

    // The frame's window this widget draws.
    Form& form() const { return m_form; }

    // The widget drawing the element the design names; a missing one fails loudly.
    template <class Widget> Widget* element(std::string_view name) const
    {
        auto* found = findChild<Widget*>(desktop::designText(name));
        if (found == nullptr) {
            qFatal("No element named %.*s", static_cast<int>(name.size()), name.data());
        }
        return found;
    }

private:
    Form& m_form;
};
