#pragma once

#include "app/Design.h"

class Form;
class QWidget;

// Builds one element of a window from its design row, on the window's
// client surface, and binds its click to the window's handler.
class ElementFactory
{
public:
    static QWidget* create(Form& form, const FormDesign& window, const ElementDesign& element);
};
