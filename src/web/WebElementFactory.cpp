/*
 * Builds the page element for one design row by its kind. It then gives the element an id that is
 * unique across windows and points its accessible label at a sibling in the same window.
 */
#include "web/WebElementFactory.h"

#include "web/Dom.h"
#include "web/WebEntryField.h"
#include "web/WebLabel.h"
#include "web/WebPictureBox.h"
#include "web/WebPushButton.h"
#include "web/WebSpeedButton.h"

#include <string>
#include <utility>

using emscripten::val;

namespace {

// Only the two button kinds take the click callback; for the other kinds it is dropped.
std::unique_ptr<WebElement> createKind(const ElementDesign& design, const val& client,
                                       const val& window, std::function<void()> clicked)
{
    switch (design.kind) {
    case ElementKind::Label:
        return std::make_unique<WebLabel>(design, client, window);
    case ElementKind::EntryField:
        return std::make_unique<WebEntryField>(design, client, window);
    case ElementKind::SpeedButton:
        return std::make_unique<WebSpeedButton>(design, client, window, std::move(clicked));
    case ElementKind::PushButton:
        return std::make_unique<WebPushButton>(design, client, window, std::move(clicked));
    case ElementKind::PictureBox:
        return std::make_unique<WebPictureBox>(design, client, window);
    }
    return nullptr;
}

} // namespace

std::unique_ptr<WebElement> WebElementFactory::create(const FormDesign& window,
                                                      const ElementDesign& design,
                                                      const val& client, const val& windowNode,
                                                      std::function<void()> clicked)
{
    std::unique_ptr<WebElement> element =
        createKind(design, client, windowNode, std::move(clicked));
    // The page's ids are one set for both windows: an element's id carries its window's name.
    const std::string prefix = std::string(window.name) + "-";
    dom::setAttribute(element->node(), "id", prefix + std::string(design.name));
    // An empty labelledBy adds no attribute, which leaves the name to the element itself.
    if (!design.labelledBy.empty()) {
        dom::setAttribute(element->node(), "aria-labelledby",
                          prefix + std::string(design.labelledBy));
    }
    return element;
}
