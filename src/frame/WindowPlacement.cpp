#include "frame/WindowPlacement.h"

#include <algorithm>

Placement WindowPlacement::roomNeeded(const FormDesign& design, int margin)
{
    if (design.place == WindowPlace::CentredOnScreen) {
        return {0, 0, design.outerWidth + 2 * margin, design.outerHeight + 2 * margin};
    }
    return {0, 0, design.left + design.outerWidth + margin,
            design.top + design.outerHeight + margin};
}

Placement WindowPlacement::together(const Placement& room, const Placement& other)
{
    return {0, 0, std::max(room.width, other.width), std::max(room.height, other.height)};
}

Placement WindowPlacement::designPlace(const FormDesign& design, const Placement& area)
{
    if (design.place == WindowPlace::CentredOnScreen) {
        return centred(design, area);
    }
    return {area.left + design.left, area.top + design.top, design.outerWidth, design.outerHeight};
}

Placement WindowPlacement::centred(const FormDesign& design, const Placement& area)
{
    return {area.left + std::max(0, (area.width - design.outerWidth) / 2),
            area.top + std::max(0, (area.height - design.outerHeight) / 2), design.outerWidth,
            design.outerHeight};
}

Placement WindowPlacement::pulledInside(const Placement& window, const Placement& area)
{
    const int left = std::min(window.left, area.left + area.width - window.width);
    const int top = std::min(window.top, area.top + area.height - window.height);
    return {std::max(area.left, left), std::max(area.top, top), window.width, window.height};
}

Placement WindowPlacement::ontoMonitor(const Placement& window, const Placement& from,
                                       const Placement& to)
{
    if (from == to) {
        return window;
    }
    const Placement moved{to.left + window.left - from.left, to.top + window.top - from.top,
                          window.width, window.height};
    return pulledInside(moved, to);
}

Placement WindowPlacement::withinReach(const Placement& window, const Placement& area)
{
    const int leftmost = area.left + kGrabMargin - window.width;
    const int rightmost = std::max(leftmost, area.left + area.width - kGrabMargin);
    const int lowest = area.top + std::max(0, area.height - kGrabMargin);
    const int left = std::clamp(window.left, leftmost, rightmost);
    const int top = std::clamp(window.top, area.top, lowest);
    return {left, top, window.width, window.height};
}
