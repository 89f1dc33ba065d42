#pragma once

#include "frame/Design.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// What a window's design answers for every front end alike; a front end
// asks and carries out the answer with its toolkit. Elements are named by
// their place in the design's list of elements.
class WindowRules
{
public:
    // Whether the element can take the focus (or be clicked) right now:
    // what only the toolkit knows, such as whether it shows.
    using Able = std::function<bool(std::size_t element)>;

    // The element the design names, if any.
    static std::optional<std::size_t> find(const FormDesign& window, std::string_view name);

    // The button an access key clicks (the key as portable text, "Alt+A"):
    // the first in the design with that key that can be clicked now, as
    // the two "OK"s share one key and only one of them shows at a time.
    static std::optional<std::size_t> accessKeyTarget(const FormDesign& window,
                                                      std::string_view key, const Able& clickable);

    // The elements in tab order: those with a place in it, by that place,
    // ties in design order.
    static std::vector<std::size_t> tabOrder(const FormDesign& window);

    // Where Tab (forward) or Shift+Tab takes the focus from `current` (none:
    // from no element): the next element in tab order that can take the
    // focus, round from the last to the first; none if no element can.
    static std::optional<std::size_t> nextInTabOrder(const FormDesign& window,
                                                     std::optional<std::size_t> current,
                                                     bool forward, const Able& focusable);

    // Whether elements of the kind are the desktop's own controls (entry fields, push buttons):
    // they take the focus when pressed, and lie above the painted elements (labels, speed
    // buttons, pictures) wherever they overlap.
    static bool isControl(ElementKind kind);

    static bool isBold(FontStyle style);
    static bool isItalic(FontStyle style);
};
