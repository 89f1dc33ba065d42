#include "web/WebLabel.h"

#include "web/Dom.h"

using emscripten::val;

namespace {

constexpr char kMark = '&';

// The length of the UTF-8 character that starts with BYTE.
std::size_t characterLength(unsigned char byte)
{
    if (byte >= 0xF0) {
        return 4;
    }
    if (byte >= 0xE0) {
        return 3;
    }
    return byte >= 0xC0 ? 2 : 1;
}

} // namespace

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
    if (m_text.find(kMark) == std::string::npos) {
        dom::setText(node(), m_text);
        return;
    }
    dom::setText(node(), "");
    std::string plain;
    const std::string_view text = m_text;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != kMark) {
            plain += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == kMark) {
            plain += kMark;
            ++i;
        } else if (i + 1 < text.size()) {
            const std::size_t length = characterLength(static_cast<unsigned char>(text[i + 1]));
            val underlined = dom::create("u", "");
            dom::setText(underlined, text.substr(i + 1, length));
            node().call<void>("append", plain, underlined);
            plain.clear();
            i += length;
        }
    }
    node().call<void>("append", plain);
}
