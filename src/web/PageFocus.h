#pragma once

#include "web/EventListeners.h"

class WindowEvents;

// Whether the page has the focus: another tab or program taking it is, for
// the frame, the program left; coming back is not an activation from the
// other window.
class PageFocus
{
public:
    explicit PageFocus(WindowEvents& events);

    PageFocus(const PageFocus&) = delete;
    PageFocus& operator=(const PageFocus&) = delete;

    bool pageHasFocus() const { return m_pageHasFocus; }

private:
    EventListeners m_listeners;
    bool m_pageHasFocus = true;
};
