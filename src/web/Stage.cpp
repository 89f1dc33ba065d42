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
    return side >= 1 && side <= std::numeric_limits<int>::max() ? static_cast<int>(side) : 0;
}

} // namespace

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
    m_room.width = std::max(m_room.width, needed.width);
    m_room.height = std::max(m_room.height, needed.height);
    dom::setAttribute(m_node, "data-room-width", std::to_string(m_room.width));
    dom::setAttribute(m_node, "data-room-height", std::to_string(m_room.height));
    dom::dispatch(m_node, "room");
    return true;
}
