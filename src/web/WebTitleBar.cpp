#include "web/WebTitleBar.h"

#include "web/Stage.h"

#include <cmath>
#include <utility>

using emscripten::val;

namespace {

constexpr int kPrimaryButton = 0;
constexpr const char* kCloseBoxName = "Chiudi";

} // namespace

WebTitleBar::WebTitleBar(const FormDesign& design, const val& window, const Stage& stage,
                         Events events)
    : m_stage(stage), m_events(std::move(events)),
      m_captionId(std::string(design.name) + "-caption"), m_node(dom::create("div", "titlebar"))
{
    val caption = dom::create("span", "caption");
    dom::setAttribute(caption, "id", m_captionId);
    dom::setText(caption, design.caption);
    val closeBox = dom::create("button", "close-box");
    dom::setAttribute(closeBox, "type", "button");
    dom::setAttribute(closeBox, "tabindex", "-1");
    dom::setAttribute(closeBox, "aria-label", kCloseBoxName);
    // A mouse target only: from the keyboard each window closes by its own button, and a reader
    // naming the close box with every announcement of the window only hides what matters.
    dom::setAttribute(closeBox, "aria-hidden", "true");
    dom::append(m_node, caption);
    dom::append(m_node, closeBox);
    dom::append(window, m_node);

    m_listeners.listen(closeBox, "mousedown", dom::preventDefault);
    m_listeners.listen(closeBox, "click", [this](const val&) {
        if (m_events.closeRequested) {
            m_events.closeRequested();
        }
    });
    m_listeners.listen(m_node, "pointerdown", [this](const val& event) { startDrag(event); });
    m_listeners.listen(m_node, "pointermove", [this](const val& event) { drag(event); });
    for (const char* end : {"pointerup", "pointercancel"}) {
        m_listeners.listen(m_node, end, [this](const val&) { m_dragging = false; });
    }
}

void WebTitleBar::startDrag(const val& event)
{
    // The bar and its caption move the window; the close box does not.
    const val target = dom::target(event);
    const bool onBar = target.strictlyEquals(m_node) || dom::hasClass(target, "caption");
    if (dom::button(event) != kPrimaryButton || !onBar) {
        return;
    }
    m_dragging = true;
    m_dragFrom = dom::pointer(event);
    dom::capturePointer(m_node, event);
}

void WebTitleBar::drag(const val& event)
{
    if (!m_dragging) {
        return;
    }
    // The stage is scaled to fit the screen: the pointer moves in screen pixels.
    const double scale = dom::scaleOnScreen(m_stage.node());
    const dom::Point at = dom::pointer(event);
    const int dx = static_cast<int>(std::lround((at.x - m_dragFrom.x) / scale));
    const int dy = static_cast<int>(std::lround((at.y - m_dragFrom.y) / scale));
    if (dx == 0 && dy == 0) {
        return;
    }
    m_dragFrom.x += dx * scale;
    m_dragFrom.y += dy * scale;
    if (m_events.dragged) {
        m_events.dragged(dx, dy);
    }
}
