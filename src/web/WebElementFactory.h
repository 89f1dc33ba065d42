#pragma once

#include "frame/Design.h"
#include "web/WebElement.h"

#include <emscripten/val.h>

#include <functional>
#include <memory>

// Builds one element of a window from its design row, in the window's client area, named in the
// page by its window and its own name ("Formcen-Edit1": the two windows may each have a Label1).
class WebElementFactory
{
public:
    // `clicked` runs on each click of a button.
    static std::unique_ptr<WebElement> create(const FormDesign& window, const ElementDesign& design,
                                              const emscripten::val& client,
                                              const emscripten::val& windowNode,
                                              std::function<void()> clicked);
};
