#pragma once

#include <optional>
#include <vector>

// The order the page's windows lie in on the stage, kept by the program since the page has no
// window manager to keep it: a window raised comes above every other, and one never raised lies
// below all that were (the page draws those in the order of their nodes). It knows windows by
// address alone, and the page by nothing: each window writes the layer it is given.
class WindowStack
{
public:
    using Window = const void*;

    // Brings the window to the top: the layer (a CSS z-index) that puts it above every other
    // window raised; none if it lies on top already, and nothing need be written.
    std::optional<int> raise(Window window);
    // The window is gone from the stage.
    void remove(Window window);

private:
    std::vector<Window> m_raised; // from the bottom
    int m_highest = 0;
};
