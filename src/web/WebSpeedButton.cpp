#include "web/WebSpeedButton.h"

#include "web/Dom.h"

#include <utility>

using emscripten::val;

namespace {

constexpr int kPrimaryButton = 0;

} // namespace

WebSpeedButton::WebSpeedButton(const ElementDesign& design, const val& client, const val& window,
                               std::function<void()> onClick)
    : WebKind(dom::create("button", "speed"), design, client, window)
{
    dom::place(node(), design.place);
    dom::setAttribute(node(), "type", "button");
    dom::setAttribute(node(), "tabindex", "-1");
    dom::setText(node(), design.text);

    // The press that would move the focus here is the one thing a speed button refuses.
    listeners().listen(node(), "mousedown", dom::preventDefault);
    listeners().listen(node(), "pointerdown", [this](const val& event) {
        if (dom::button(event) == kPrimaryButton) {
            dom::setClass(node(), "pressed", true);
        }
    });
    for (const char* end : {"pointerup", "pointerleave", "pointercancel"}) {
        listeners().listen(node(), end,
                           [this](const val&) { dom::setClass(node(), "pressed", false); });
    }
    // The browser's click already means a primary press and release on the same element.
    listeners().listen(node(), "click", [onClick = std::move(onClick)](const val&) { onClick(); });
}

std::string WebSpeedButton::text() const
{
    return dom::text(node());
}

void WebSpeedButton::setText(std::string_view text)
{
    dom::setText(node(), text);
}
