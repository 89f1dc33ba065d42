#include "web/WebEntryField.h"

#include "web/Dom.h"

using emscripten::val;

WebEntryField::WebEntryField(const ElementDesign& design, const val& client, const val& window)
    : WebKind(dom::create("input", "entry"), design, client, window)
{
    dom::place(node(), design.place);
    dom::setAttribute(node(), "type", "text");
    dom::setAttribute(node(), "inputmode", "numeric");
    dom::setAttribute(node(), "autocomplete", "off");
    dom::setAttribute(node(), "autocapitalize", "off");
    dom::setAttribute(node(), "spellcheck", "false");
    node().set("value", std::string(design.text));

    // A press places the caret: the focus it brings must not select.
    listeners().listen(node(), "pointerdown", [this](const val&) { m_pointerFocus = !hasFocus(); });
    // Focus from the program selects, and so does focus that comes from another element of the
    // window: Tab, an arrow. Focus that returns from outside (the box, another window, another
    // tab) finds the text as the child left it.
    listeners().listen(node(), "focus", [this](const val& event) {
        const val from = event["relatedTarget"];
        const bool fromOwnWindow = !from.isNull() && ownerWindow().call<bool>("contains", from);
        const bool select =
            m_programFocus || (fromOwnWindow && !m_pointerFocus && !m_restoringFocus);
        const bool pointer = m_pointerFocus;
        m_pointerFocus = false;
        m_programFocus = false;
        if (select) {
            node().call<void>("select");
        } else if (!pointer) {
            // Browsers differ in where a field they focus again puts the caret.
            node().call<void>("setSelectionRange", m_selectionStart, m_selectionEnd,
                              m_selectionDirection);
        }
    });
    listeners().listen(node(), "blur", [this](const val&) {
        m_selectionStart = node()["selectionStart"];
        m_selectionEnd = node()["selectionEnd"];
        m_selectionDirection = node()["selectionDirection"];
    });
}

std::string WebEntryField::text() const
{
    return node()["value"].as<std::string>();
}

void WebEntryField::setText(std::string_view text)
{
    node().set("value", std::string(text));
}

void WebEntryField::setColour(const Colour& background)
{
    dom::setStyle(node(), "background-color", dom::cssColour(background));
}

void WebEntryField::giveFocus()
{
    if (!hasFocus()) {
        m_pointerFocus = false;
        m_programFocus = true;
        node().call<void>("focus");
        m_programFocus = false;
    }
}

void WebEntryField::restoreFocus()
{
    m_restoringFocus = true;
    node().call<void>("focus");
    m_restoringFocus = false;
}

bool WebEntryField::hasFocus() const
{
    return dom::document()["activeElement"].strictlyEquals(node());
}
