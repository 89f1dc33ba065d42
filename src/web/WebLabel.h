#pragma once

#include "web/WebElement.h"

#include <string>
#include <string_view>

// A label: one line of text in a span that sizes itself to the text, as a desktop label does.
class WebLabel : public WebElement
{
public:
    WebLabel(const ElementDesign& design, const emscripten::val& client,
             const emscripten::val& window);

    std::string text() const;
    void setText(std::string_view text);
};
