#pragma once

#include "frame/Design.h"
#include "frame/Element.h"

#include <memory>

class QWidget;

namespace desktop {

// Builds one element of a window from its design row, on the window's
// client surface.
class ElementFactory
{
public:
    struct Built
    {
        QWidget* widget = nullptr;
        std::unique_ptr<Element> element; // what the handlers reach it through
    };

    static Built create(QWidget& surface, const FormDesign& window, const ElementDesign& design);
};

} // namespace desktop
