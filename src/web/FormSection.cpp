/*
 * Builds one window as a hidden section on the stage, holding a title bar, a client div in the
 * design's colour and font, and one element per design element. Its listeners translate presses,
 * keys and focus moves into the owner's Events callbacks, while WebKeyboard handles keys and focus
 * inside the window. m_elements keeps the order of design.elements, so one index finds both an
 * element and its design. The position and z-order change only when the owner calls moveTo and
 * raise; drags and close clicks are merely reported.
 */
#include "web/FormSection.h"

#include "frame/WindowRules.h"
#include "web/Dom.h"
#include "web/Stage.h"
#include "web/WebElementFactory.h"
#include "web/WindowStack.h"

#include <optional>
#include <string>
#include <utility>

using emscripten::val;

// Members are built in declaration order, so m_node exists before the title bar that receives it.
// The keyboard gets m_elements while it is still empty; the body fills it.
FormSection::FormSection(const FormDesign& design, const Stage& stage, WindowStack& stack,
                         Events events)
    : m_design(design), m_stage(stage), m_stack(stack), m_events(std::move(events)),
      m_node(dom::create("section", "window")), m_titleBar(design, m_node, stage, titleBarEvents()),
      m_client(dom::create("div", "client")), m_keyboard(design, m_elements, m_node)
{
    const std::string name(design.name);
    dom::setAttribute(m_node, "data-name", name);
    dom::setAttribute(m_node, "role", "dialog");
    dom::setAttribute(m_node, "aria-labelledby", m_titleBar.captionId());
    // A tabindex of -1 lets script focus the section itself without putting it into the Tab order.
    dom::setAttribute(m_node, "tabindex", "-1");
    dom::setPixels(m_node, "width", design.outerWidth);
    dom::setPixels(m_node, "height", design.outerHeight);
    dom::setHidden(m_node, true);
    // An alert has what it shows read out each time it changes, once, through the page's live
    // region (site/main.js); as an alert dialog Chromium would read the whole window as well, up
    // to four times over.
    if (design.role == WindowRole::Alert) {
        dom::setAttribute(m_node, "data-announce", "");
    }

    dom::setStyle(m_client, "background-color", dom::cssColour(design.background));
    dom::applyFont(m_client, design.font);
    dom::append(m_node, m_client);
    dom::append(stage.node(), m_node);

    for (const ElementDesign& element : design.elements) {
        // element refers into design.elements, so the design must outlive this window and its
        // listeners.
        auto click = [this, &element] {
            // A press the owner handled has already done its work, so the click that follows it is
            // dropped once.
            if (m_swallowClick) {
                m_swallowClick = false;
                return;
            }
            if (m_events.clicked) {
                m_events.clicked(element);
            }
        };
        // Pushed in design order, so index i of m_elements belongs to design.elements[i], which
        // isControl and element() rely on.
        m_elements.push_back(WebElementFactory::create(design, element, m_client, m_node, click));
    }

    // Before the press reaches whatever it lands on: an inactive window is activated first.
    m_listeners.listen(
        m_node, "pointerdown",
        [this](const val& event) {
            // Cleared on every press, so a swallowed press whose click never arrives cannot also
            // eat the next press's click.
            m_swallowClick = false;
            const bool takesFocus = isControl(dom::target(event));
            if (m_events.pressed && m_events.pressed(takesFocus)) {
                m_swallowClick = true;
                dom::stopPropagation(event);
                dom::preventDefault(event);
            }
        },
        true);
    m_listeners.listen(
        m_node, "keydown",
        [this](const val&) {
            if (m_events.keyPressed) {
                m_events.keyPressed();
            }
        },
        true);
    // A press on the window's background, caption or a label takes the focus from no element:
    // only entry fields and push buttons take it, as on the desktop.
    m_listeners.listen(m_node, "mousedown", [this](const val& event) {
        // Stopping mousedown's default keeps the browser from moving the focus to this node or
        // clearing it.
        if (!isControl(dom::target(event))) {
            dom::preventDefault(event);
        }
    });
    m_listeners.listen(m_node, "focusin", [this](const val& event) {
        m_keyboard.focusCameTo(dom::target(event));
        // A related target outside the window, or null when the focus comes from outside the page,
        // counts as the focus entering.
        if (!dom::contains(m_node, dom::relatedTarget(event)) && m_events.focusEntered) {
            m_events.focusEntered();
        }
    });
    m_listeners.listen(m_node, "focusout", [this](const val& event) {
        if (!dom::contains(m_node, dom::relatedTarget(event)) && m_events.focusLeft) {
            m_events.focusLeft();
        }
    });
    // Runs in the bubbling phase, after the capture listener above, so keyPressed fires before the
    // keyboard and the focused element act on the key.
    m_listeners.listen(m_node, "keydown", [this](const val& event) { m_keyboard.keyDown(event); });
}

FormSection::~FormSection()
{
    // The elements go first, then the node they sit in, and last the stack entry for this window.
    m_elements.clear();
    dom::remove(m_node);
    m_stack.remove(this);
}

WebTitleBar::Events FormSection::titleBarEvents()
{
    WebTitleBar::Events events;
    events.closeRequested = [this] {
        if (m_events.closeRequested) {
            m_events.closeRequested();
        }
    };
    events.dragged = [this](int dx, int dy) {
        if (m_events.dragged) {
            // The offset is added to the last moveTo position: a window at (100, 50) dragged by
            // (5, -3) reports (105, 47) and stays put until the owner calls moveTo.
            m_events.dragged(m_left + dx, m_top + dy);
        }
    };
    return events;
}

bool FormSection::isControl(const val& node) const
{
    // The node's index in m_elements also indexes design.elements; a node that is no element, such
    // as the caption, is no control.
    const std::optional<std::size_t> element = indexOfNode(m_elements, node);
    return element.has_value() && WindowRules::isControl(m_design.elements[*element].kind);
}

WebElement* FormSection::element(std::string_view name) const
{
    // The design's index for the name is valid in m_elements too, since both hold the same order.
    const std::optional<std::size_t> found = WindowRules::find(m_design, name);
    return found.has_value() ? m_elements[*found].get() : nullptr;
}

WebElement* FormSection::focusedElement() const
{
    // A null active element, the body, or another window's node matches none, which yields null.
    const std::optional<std::size_t> found = indexOfNode(m_elements, dom::activeElement());
    return found.has_value() ? m_elements[*found].get() : nullptr;
}

void FormSection::keypadShows(bool shows)
{
    for (const auto& element : m_elements) {
        element->keypadShows(shows);
    }
}

void FormSection::moveTo(int left, int top)
{
    m_left = left;
    m_top = top;
    dom::setPixels(m_node, "left", left);
    dom::setPixels(m_node, "top", top);
}

Placement FormSection::place() const
{
    // Before the first moveTo the window stands at 0,0; the size is always the design's outer
    // size.
    return {m_left, m_top, m_design.outerWidth, m_design.outerHeight};
}

Placement FormSection::stage() const
{
    return m_stage.area();
}

void FormSection::show()
{
    dom::setHidden(m_node, false);
}

void FormSection::hide()
{
    dom::setHidden(m_node, true);
}

void FormSection::raise()
{
    // Where the stack gives no layer, the z-index stays as it was.
    if (const std::optional<int> layer = m_stack.raise(this)) {
        dom::setNumberStyle(m_node, "z-index", *layer);
    }
}

bool FormSection::isVisible() const
{
    return !dom::isHidden(m_node);
}

bool FormSection::containsFocus() const
{
    return dom::containsFocus(m_node);
}

void FormSection::setActiveLook(bool active)
{
    dom::setClass(m_node, "active", active);
}

void FormSection::focusFirst()
{
    m_keyboard.focusFirst();
}

void FormSection::restoreFocus()
{
    m_keyboard.restoreFocus();
}
