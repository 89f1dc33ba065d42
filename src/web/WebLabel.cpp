#include "web/WebLabel.h"

#include "web/Dom.h"

using emscripten::val;

WebLabel::WebLabel(const ElementDesign& design, const val& client, const val& window)
    : WebKind(dom::create("span", "label"), design, client, window)
{
    dom::setText(node(), design.text);
}

std::string WebLabel::text() const
{
    return node()["textContent"].as<std::string>();
}

void WebLabel::setText(std::string_view text)
{
    dom::setText(node(), text);
}
