#include "web/PageFocus.h"

#include "frame/WindowEvents.h"
#include "web/Dom.h"

#include <string>

using emscripten::val;

PageFocus::PageFocus(WindowEvents& events)
{
    const val page = val::global("window");
    m_listeners.listen(page, "blur", [this, &events](const val&) {
        m_pageHasFocus = false;
        events.leftProgram();
    });
    m_listeners.listen(page, "focus", [this](const val&) { m_pageHasFocus = true; });
    m_listeners.listen(dom::document(), "visibilitychange", [&events](const val&) {
        if (dom::document()["visibilityState"].as<std::string>() == "hidden") {
            events.leftProgram();
        }
    });
}
