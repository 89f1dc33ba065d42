#include "frame/WindowPlacement.h"

#include <algorithm>

Placement WindowPlacement::roomFor(const FormDesign& design, int margin)
{
    if (design.place == WindowPlace::CentredOnScreen) {
        return {0, 0, design.outerWidth + 2 * margin, design.outerHeight + 2 * margin};
    }
    return {0, 0, design.left + design.outerWidth + margin,
            design.top + design.outerHeight + margin};
}

Placement WindowPlacement::centred(const FormDesign& design, const Placement& room)
{
    return {room.left + std::max(0, (room.width - design.outerWidth) / 2),
            room.top + std::max(0, (room.height - design.outerHeight) / 2), design.outerWidth,
            design.outerHeight};
}

Placement WindowPlacement::pulledInside(const Placement& window, const Placement& room)
{
    const int left = std::min(window.left, room.left + room.width - window.width);
    const int top = std::min(window.top, room.top + room.height - window.height);
    return {std::max(room.left, left), std::max(room.top, top), window.width, window.height};
}
