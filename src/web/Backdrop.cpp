/*
 * Keeps the stage node and its client size, measured on construction and by measure().
 */
#include "web/Backdrop.h"

#include <utility>

Backdrop::Backdrop(emscripten::val stage) : m_node(std::move(stage))
{
    measure();
}

void Backdrop::measure()
{
    m_area = {0, 0, m_node["clientWidth"].as<int>(), m_node["clientHeight"].as<int>()};
}
