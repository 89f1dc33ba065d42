#include "web/WebLabel.h"

#include "frame/Caption.h"
#include "web/Dom.h"

using emscripten::val;

WebLabel::WebLabel(const ElementDesign& design, const val& client, const val& window)
    : WebKind(dom::create("span", "label"), design, client, window), m_text(design.text)
{
    draw();
}

std::string WebLabel::text() const
{
    return m_text;
}

void WebLabel::setText(std::string_view text)
{
    m_text = text;
    draw();
}

// Plain runs as text nodes and each marked character in a <u> of its own: typed text stays
// text, never markup.
void WebLabel::draw()
{
    const std::vector<Caption::Run> runs = Caption::runs(m_text);
    if (runs.size() <= 1 && (runs.empty() || !runs.front().underlined)) {
        dom::setText(node(), runs.empty() ? std::string() : runs.front().text);
        return;
    }
    dom::setText(node(), "");
    for (const Caption::Run& run : runs) {
        if (run.underlined) {
            val underlined = dom::create("u", "");
            dom::setText(underlined, run.text);
            dom::append(node(), underlined);
        } else {
            dom::appendText(node(), run.text);
        }
    }
}
