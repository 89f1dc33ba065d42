/*
 * Waits for the first press of a finger or pen anywhere on the page, using capture listeners on
 * the window so no element can stop the press first. When that press ends or is cancelled, it
 * posts a custom event on the window after a delay that lets the tap's click arrive, and calls the
 * callback when the event comes. m_pressed requires the press and its end to both be touches, and
 * m_told ensures only one delayed event is ever posted.
 */
#include "web/FirstTouch.h"

#include "web/Dom.h"

#include <string>
#include <utility>

using emscripten::val;

namespace {

// After the finger leaves the screen, its click comes within a few frames.
constexpr int kClickDelivered = 300;
constexpr const char* kTapEnded = "calcolo-tap-ended";

} // namespace

FirstTouch::FirstTouch(std::function<void()> touched) : m_touched(std::move(touched))
{
    const val page = dom::window();
    m_listeners.listen(
        page, "pointerdown",
        [this](const val& event) {
            // Mouse presses are ignored, so a mouse user never triggers the callback.
            if (!m_told && dom::byFingerOrPen(event)) {
                m_pressed = true;
            }
        },
        true);
    for (const char* end : {"pointerup", "pointercancel"}) {
        m_listeners.listen(
            page, end,
            [this, page](const val& event) {
                if (m_pressed && !m_told && dom::byFingerOrPen(event)) {
                    m_told = true;
                    // Any later tap finds m_told set and posts nothing more.
                    dom::dispatchLater(page, kTapEnded, kClickDelivered);
                }
            },
            true);
    }
    m_listeners.listen(page, kTapEnded, [this](const val&) { m_touched(); });
}
