/*
 * Keeps the stage node, the room its windows need and the part of the screen it should fit into.
 * Changes are written as data attributes, and a room event is dispatched so the page refits. The
 * measured area is read back only when measure runs.
 */
#include "web/Stage.h"

#include "web/Dom.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

using emscripten::val;

namespace {

// What the page says of one side of the room, 0 where it says nothing.
int roomSide(const val& stage, const char* attribute)
{
    const double side = dom::numberAttribute(stage, attribute);
    // NaN fails both comparisons, so a NaN size gives 0, as does anything below 1 or beyond int's
    // range; 640.7 is cut to 640.
    return side >= 1 && side <= std::numeric_limits<int>::max() ? static_cast<int>(side) : 0;
}

} // namespace

// m_room reads m_node, so m_node must stay declared before m_room.
Stage::Stage(val stage)
    : m_node(std::move(stage)), m_room{0, 0, roomSide(m_node, "data-room-width"),
                                       roomSide(m_node, "data-room-height")}
{
    measure();
}

void Stage::measure()
{
    m_area = dom::clientArea(m_node);
}

bool Stage::makeRoomFor(const Placement& needed)
{
    if (needed.width <= m_room.width && needed.height <= m_room.height) {
        return false;
    }
    // The room only grows, side by side: a room of 800x600 and a need of 900x500 give 900x600.
    m_room.width = std::max(m_room.width, needed.width);
    m_room.height = std::max(m_room.height, needed.height);
    dom::setNumberAttribute(m_node, "data-room-width", m_room.width);
    dom::setNumberAttribute(m_node, "data-room-height", m_room.height);
    dom::dispatch(m_node, "room");
    return true;
}

bool Stage::fitInto(const std::optional<Placement>& screenPart)
{
    // An unchanged part, or nullopt twice, writes nothing and dispatches nothing.
    if (screenPart == m_screenPart) {
        return false;
    }
    m_screenPart = screenPart;
    if (screenPart.has_value()) {
        dom::setNumberAttribute(m_node, "data-part-left", screenPart->left);
        dom::setNumberAttribute(m_node, "data-part-top", screenPart->top);
        dom::setNumberAttribute(m_node, "data-part-width", screenPart->width);
        dom::setNumberAttribute(m_node, "data-part-height", screenPart->height);
    } else {
        for (const char* side :
             {"data-part-left", "data-part-top", "data-part-width", "data-part-height"}) {
            dom::removeAttribute(m_node, side);
        }
    }
    dom::dispatch(m_node, "room");
    return true;
}

Placement Stage::screen() const
{
    return {0, 0, roomSide(m_node, "data-screen-width"), roomSide(m_node, "data-screen-height")};
}
