/*
 * Carries the keyboard focus within one window. Each step asks WindowRules for an element in tab
 * order, passing isAble as the filter, and focuses that element's DOM node. keyDown tries an
 * access key first, then Tab, then the arrows, and the arrows only when the event's target is a
 * push button. focusCameTo keeps the last element node that had the focus, so that restoreFocus
 * can return to it, falling back to focusFirst.
 */
#include "web/WebKeyboard.h"

#include "frame/WindowRules.h"
#include "web/Dom.h"

#include <cctype>
#include <optional>
#include <string>
#include <string_view>

using emscripten::val;

namespace {

// Joined to the upper-cased key, this gives the name the design gives an access key: Alt and "a"
// look for "Alt+A".
constexpr std::string_view kAccessKeyPrefix = "Alt+";

} // namespace

WebKeyboard::WebKeyboard(const FormDesign& design, const WebElements& elements, const val& window)
    : m_design(design), m_elements(elements), m_window(window)
{
}

// The index counts in the design's elements, and m_elements is read at that same index, so the two
// must keep one order.
bool WebKeyboard::isAble(std::size_t element) const
{
    return m_elements[element]->isAble();
}

void WebKeyboard::focusCameTo(const val& node)
{
    // The window's own node is not kept, so restoreFocus only ever returns to an element.
    if (!node.strictlyEquals(m_window)) {
        m_lastFocused = node;
    }
}

void WebKeyboard::focusFirst()
{
    const std::optional<std::size_t> first = WindowRules::nextInTabOrder(
        m_design, std::nullopt, true, [this](std::size_t element) { return isAble(element); });
    // When no element can take the focus, the window's node takes it and the focus still stays in
    // the window.
    if (!first.has_value()) {
        dom::focus(m_window);
        return;
    }
    dom::focus(m_elements[*first]->node());
}

void WebKeyboard::restoreFocus()
{
    // The kept node is focused again only if it still belongs to an able element in tab order; a
    // disabled one, or the null it starts as, falls to focusFirst.
    for (const std::size_t element : WindowRules::tabOrder(m_design)) {
        if (isAble(element) && m_elements[element]->node().strictlyEquals(m_lastFocused)) {
            dom::focus(m_lastFocused);
            return;
        }
    }
    focusFirst();
}

void WebKeyboard::moveFocus(int step)
{
    // This is empty when the focus is on none of the window's elements; when no element is able,
    // nothing moves.
    const std::optional<std::size_t> current = indexOfNode(m_elements, dom::activeElement());
    const std::optional<std::size_t> next = WindowRules::nextInTabOrder(
        m_design, current, step > 0, [this](std::size_t element) { return isAble(element); });
    if (next.has_value()) {
        dom::focus(m_elements[*next]->node());
    }
}

void WebKeyboard::keyDown(const val& event)
{
    // An access key that finds its button ends the handling; an event it does not claim goes on to
    // Tab and the arrows.
    if (pressAccessKey(event)) {
        return;
    }
    if (dom::isTab(event)) {
        // Wraps within the window: the focus never leaves for the browser's own controls.
        dom::preventDefault(event);
        moveFocus(dom::modifiers(event).shift ? -1 : 1);
        return;
    }
    const std::optional<std::size_t> target = indexOfNode(m_elements, dom::target(event));
    // Elsewhere, as in an entry field, the arrows keep the browser's default.
    if (!target.has_value() || m_design.elements[*target].kind != ElementKind::PushButton) {
        return;
    }
    const std::string key = dom::key(event);
    if (key == "ArrowRight" || key == "ArrowDown") {
        dom::preventDefault(event);
        moveFocus(1);
    } else if (key == "ArrowLeft" || key == "ArrowUp") {
        dom::preventDefault(event);
        moveFocus(-1);
    }
}

bool WebKeyboard::pressAccessKey(const val& event)
{
    const dom::Modifiers held = dom::modifiers(event);
    // Shift may be held: the letter is upper-cased either way, so Alt+a and Alt+Shift+A look for
    // the same key.
    if (!held.alt || held.ctrl || held.meta) {
        return false;
    }
    const std::string key = dom::key(event);
    // Named keys such as "Enter" are longer than one character and are never access keys.
    if (key.size() != 1) {
        return false;
    }
    const std::string wanted = std::string(kAccessKeyPrefix) +
                               static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    const std::optional<std::size_t> target = WindowRules::accessKeyTarget(
        m_design, wanted, [this](std::size_t element) { return isAble(element); });
    if (!target.has_value()) {
        return false;
    }
    // The default is stopped only when a button answers, so Alt with any other letter still
    // reaches the browser.
    dom::preventDefault(event);
    dom::click(m_elements[*target]->node());
    return true;
}
