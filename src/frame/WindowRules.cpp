/*
 * Answers questions from a window's design alone: which element a name or access key points at,
 * and the order in which Tab visits the elements. Elements are indices into `window.elements`.
 * Facts only the toolkit knows, such as whether an element shows, come in as `Able` callbacks.
 */
#include "frame/WindowRules.h"

#include <algorithm>

// A linear search, so with duplicate names the earliest element in the design wins.
std::optional<std::size_t> WindowRules::find(const FormDesign& window, std::string_view name)
{
    for (std::size_t element = 0; element < window.elements.size(); ++element) {
        if (window.elements[element].name == name) {
            return element;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> WindowRules::accessKeyTarget(const FormDesign& window,
                                                        std::string_view key, const Able& clickable)
{
    // An empty key finds nothing, even where elements carry an empty access key.
    if (key.empty()) {
        return std::nullopt;
    }
    for (std::size_t element = 0; element < window.elements.size(); ++element) {
        if (window.elements[element].accessKey == key && clickable(element)) {
            return element;
        }
    }
    return std::nullopt;
}

std::vector<std::size_t> WindowRules::tabOrder(const FormDesign& window)
{
    std::vector<std::size_t> order;
    for (std::size_t element = 0; element < window.elements.size(); ++element) {
        // A negative place keeps the element out of the tab chain altogether.
        if (window.elements[element].tabOrder >= 0) {
            order.push_back(element);
        }
    }
    // A stable sort keeps ties in design order: elements 3 and 1, both at place 0, come out as 1
    // then 3.
    std::stable_sort(order.begin(), order.end(), [&window](std::size_t a, std::size_t b) {
        return window.elements[a].tabOrder < window.elements[b].tabOrder;
    });
    return order;
}

std::optional<std::size_t> WindowRules::nextInTabOrder(const FormDesign& window,
                                                       std::optional<std::size_t> current,
                                                       bool forward, const Able& focusable)
{
    std::vector<std::size_t> chain = tabOrder(window);
    std::erase_if(chain, [&focusable](std::size_t element) { return !focusable(element); });
    if (chain.empty()) {
        return std::nullopt;
    }
    const auto here = std::find(chain.begin(), chain.end(), current);
    // A current element that is unfocusable now, or absent, starts the walk from the chain's first
    // element, or from its last for Shift+Tab.
    if (!current.has_value() || here == chain.end()) {
        return forward ? chain.front() : chain.back();
    }
    const std::size_t at = static_cast<std::size_t>(here - chain.begin());
    const std::size_t count = chain.size();
    // Wraps at both ends: with 3 elements and `at` 0 going backward, (0+3-1)%3 = 2, the last.
    return chain[forward ? (at + 1) % count : (at + count - 1) % count];
}

bool WindowRules::isControl(ElementKind kind)
{
    return kind == ElementKind::EntryField || kind == ElementKind::PushButton;
}

bool WindowRules::isBold(FontStyle style)
{
    return style == FontStyle::Bold || style == FontStyle::BoldItalic;
}

bool WindowRules::isItalic(FontStyle style)
{
    return style == FontStyle::Italic || style == FontStyle::BoldItalic;
}
