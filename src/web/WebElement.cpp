#include "web/WebElement.h"

#include "web/Dom.h"

#include <algorithm>
#include <string>
#include <utility>

using emscripten::val;

WebElement::WebElement(val node, const ElementDesign& design, const val& client, const val& window)
    : m_node(std::move(node)), m_design(design), m_window(window)
{
    dom::setAttribute(m_node, "data-name", design.name);
    dom::setPixels(m_node, "left", design.place.left);
    dom::setPixels(m_node, "top", design.place.top);
    if (design.font) {
        dom::applyFont(m_node, *design.font);
    }
    if (design.background) {
        dom::setStyle(m_node, "background-color", dom::cssColour(*design.background));
    }
    dom::setHidden(m_node, !design.visible);
    // What a screen reader says where the element's text does not say what it is: a name of
    // its own (a picture's is its text alternative, set by the picture box), or the text of the
    // label beside it (named by WebElementFactory), followed as it changes; then
    // what it shows or does, and its access key.
    if (!design.accessibleName.empty() && design.kind != ElementKind::PictureBox) {
        dom::setAttribute(m_node, "aria-label", design.accessibleName);
    }
    if (!design.accessibleDescription.empty()) {
        dom::setAttribute(m_node, "aria-description", design.accessibleDescription);
    }
    if (!design.accessKey.empty()) {
        dom::setAttribute(m_node, "aria-keyshortcuts", design.accessKey);
    }
    dom::append(client, m_node);
}

WebElement::~WebElement()
{
    dom::remove(m_node);
}

void WebElement::showNode(bool visible)
{
    if (!visible && dom::hasFocus(m_node)) {
        dom::focus(m_window);
    }
    dom::setHidden(m_node, !visible);
}

bool WebElement::isVisible() const
{
    return !dom::isHidden(m_node);
}

bool WebElement::isAble() const
{
    return isVisible() && !dom::isDisabled(m_node);
}

std::optional<std::size_t> indexOfNode(const WebElements& elements, const val& node)
{
    const auto found = std::find_if(elements.begin(), elements.end(), [&node](const auto& each) {
        return each->node().strictlyEquals(node);
    });
    if (found == elements.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - elements.begin());
}
