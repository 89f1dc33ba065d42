#include "web/WebErrorBox.h"

#include "web/Dom.h"

#include <string>
#include <utility>

using emscripten::val;

WebErrorBox::WebErrorBox(std::function<void()> closed)
    : m_dialog(dom::byId("errorbox")), m_caption(dom::byId("errorbox-caption")),
      m_message(dom::byId("errorbox-message")), m_ok(dom::byId("errorbox-ok")),
      m_closed(std::move(closed))
{
    m_listeners.listen(m_ok, "click", [this](const val&) { dom::closeDialog(m_dialog); });
    // The browser closes a modal dialog on Escape unless told otherwise.
    m_listeners.listen(m_dialog, "cancel", dom::preventDefault);
    // Repeated presses of Escape reach the dialog as events it may no longer refuse; refused on
    // the whole document before they get there, Escape does nothing in either browser.
    m_listeners.listen(
        dom::document(), "keydown",
        [](const val& event) {
            if (dom::key(event) == "Escape") {
                dom::preventDefault(event);
            }
        },
        true);
    m_listeners.listen(m_dialog, "keydown", [this](const val& event) {
        if (dom::isTab(event)) {
            dom::preventDefault(event);
            dom::focus(m_ok);
        }
    });
    // A press anywhere but on "OK" (the box's text, its border, the page behind) leaves the focus
    // on "OK".
    m_listeners.listen(m_dialog, "mousedown", [this](const val& event) {
        if (!dom::target(event).strictlyEquals(m_ok)) {
            dom::preventDefault(event);
        }
    });
    m_listeners.listen(m_dialog, "close", [this](const val&) {
        if (m_closed) {
            m_closed();
        }
    });
}

void WebErrorBox::show(std::string_view caption, std::string_view message)
{
    dom::setText(m_caption, caption);
    dom::setText(m_message, message);
    if (!isOpen()) {
        dom::showModal(m_dialog);
    }
    dom::focus(m_ok);
}

bool WebErrorBox::isOpen() const
{
    return dom::isOpen(m_dialog);
}
