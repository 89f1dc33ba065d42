#pragma once

#include "frame/Label.h"
#include "web/WebKind.h"

#include <string>
#include <string_view>

// A label: one line of text in a span that sizes itself to the text, as a desktop label does. A
// "&" in the text is not drawn and underlines the next character; "&&" draws one "&".
class WebLabel : public WebKind<Label>
{
public:
    WebLabel(const ElementDesign& design, const emscripten::val& client,
             const emscripten::val& window);

    std::string text() const override;
    void setText(std::string_view text) override;

private:
    void draw();

    std::string m_text;
};
