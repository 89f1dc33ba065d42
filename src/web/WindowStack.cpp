#include "web/WindowStack.h"

std::optional<int> WindowStack::raise(Window window)
{
    if (!m_raised.empty() && m_raised.back() == window) {
        return std::nullopt;
    }
    remove(window);
    m_raised.push_back(window);
    // Only ever higher: a window's layer stays written as long as the window does, and the top
    // one must lie above them all.
    return ++m_highest;
}

void WindowStack::remove(Window window)
{
    std::erase(m_raised, window);
}
