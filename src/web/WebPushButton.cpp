/*
 * Builds a push button as a DOM button placed by the design. Plain Enter and Space keep the
 * browser's own click, and every click goes to onClick.
 */
#include "web/WebPushButton.h"

#include "web/Dom.h"

#include <string>
#include <utility>

using emscripten::val;

WebPushButton::WebPushButton(const ElementDesign& design, const val& client, const val& window,
                             std::function<void()> onClick)
    : WebKind(dom::create("button", "push"), design, client, window)
{
    dom::place(node(), design.place);
    // As a "button" it submits nothing.
    dom::setAttribute(node(), "type", "button");
    dom::setText(node(), design.text);

    listeners().listen(node(), "keydown", [](const val& event) {
        const dom::Modifiers held = dom::modifiers(event);
        // Preventing the default here means no click comes; plain Enter keeps it.
        if (dom::key(event) == "Enter" && (held.shift || held.ctrl || held.alt)) {
            dom::preventDefault(event);
        }
    });
    listeners().listen(node(), "click", [onClick = std::move(onClick)](const val&) { onClick(); });
}

std::string WebPushButton::text() const
{
    // Read back from the node, so it holds whatever setText last wrote.
    return dom::text(node());
}

void WebPushButton::setText(std::string_view text)
{
    dom::setText(node(), text);
}
