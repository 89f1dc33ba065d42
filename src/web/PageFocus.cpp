/*
 * Tracks whether the browser page has the focus, and tells the frame that the program was left
 * when the page loses the focus or is hidden.
 */
#include "web/PageFocus.h"

#include "frame/WindowEvents.h"
#include "web/Dom.h"

using emscripten::val;

PageFocus::PageFocus(WindowEvents& events)
{
    const val page = dom::window();
    m_listeners.listen(page, "blur", [this, &events](const val&) {
        m_pageHasFocus = false;
        events.leftProgram();
    });
    m_listeners.listen(page, "focus", [this](const val&) { m_pageHasFocus = true; });
    m_listeners.listen(dom::document(), "visibilitychange", [&events](const val&) {
        if (dom::pageHidden()) {
            events.leftProgram();
        }
    });
}
