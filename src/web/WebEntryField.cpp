#include "web/WebEntryField.h"

using emscripten::val;

WebEntryField::WebEntryField(const ElementDesign& design, const val& client, const val& window)
    : WebKind(dom::create("input", "entry"), design, client, window)
{
    dom::place(node(), design.place);
    dom::setAttribute(node(), "type", "text");
    keypadShows(false);
    dom::setAttribute(node(), "autocomplete", "off");
    dom::setAttribute(node(), "autocapitalize", "off");
    dom::setAttribute(node(), "spellcheck", "false");
    dom::setValue(node(), design.text);

    // A press places the caret: the focus it brings must not select.
    listeners().listen(node(), "pointerdown",
                       [this](const val&) { m_pointerFocus = !dom::hasFocus(node()); });
    // Focus from the program selects, and so does focus that comes from another element of the
    // window: Tab, an arrow. Focus that returns from outside (the box, another window, another
    // tab) finds the text as the child left it.
    listeners().listen(node(), "focus", [this](const val& event) {
        const bool fromOwnWindow = dom::contains(ownerWindow(), dom::relatedTarget(event));
        const bool select = m_programFocus || (fromOwnWindow && !m_pointerFocus);
        const bool pointer = m_pointerFocus;
        m_pointerFocus = false;
        m_programFocus = false;
        if (select) {
            dom::selectAll(node());
        } else if (!pointer) {
            // Browsers differ in where a field they focus again puts the caret.
            dom::setSelection(node(), m_selection);
        }
    });
    listeners().listen(node(), "blur",
                       [this](const val&) { m_selection = dom::selection(node()); });
}

std::string WebEntryField::text() const
{
    return dom::value(node());
}

void WebEntryField::setText(std::string_view text)
{
    dom::setValue(node(), text);
}

void WebEntryField::setColour(const Colour& background)
{
    dom::setStyle(node(), "background-color", dom::cssColour(background));
}

void WebEntryField::type(const KeypadKey& key)
{
    dom::typeInFocusedField(node(), key.stroke == KeyStroke::Backspace ? "" : key.typed);
}

void WebEntryField::keypadShows(bool shows)
{
    dom::setAttribute(node(), "inputmode", shows ? "none" : "numeric");
}

void WebEntryField::giveFocus()
{
    if (!dom::hasFocus(node())) {
        m_pointerFocus = false;
        m_programFocus = true;
        dom::focus(node());
        m_programFocus = false;
    }
}
