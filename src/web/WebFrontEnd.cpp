#include "web/WebFrontEnd.h"

#include "frame/WindowEvents.h"
#include "frame/WindowPlacement.h"
#include "web/Dom.h"
#include "web/PageWindow.h"

#include <algorithm>
#include <limits>
#include <string>

using emscripten::val;

namespace {

// The name the desktop's program has: the frame derives the box's caption from it.
constexpr const char* kProgramFile = "calcolo-mentale";
// Backdrop left around the windows' room when it is scaled to fit the screen, in its own pixels.
constexpr int kRoomMargin = 8;

// What the page says of one side of the room, 0 where it says nothing.
int roomSide(const val& stage, const char* attribute)
{
    const double side =
        val::global("Number")(stage.call<val>("getAttribute", std::string(attribute))).as<double>();
    return side >= 1 && side <= std::numeric_limits<int>::max() ? static_cast<int>(side) : 0;
}

} // namespace

WebFrontEnd::WebFrontEnd()
    : m_backdrop(dom::byId("stage")),
      // The page the build wrote (site/prerender.mjs) makes room for the start windows already,
      // and its backdrop is fitted to that room before the first paint.
      m_room{0, 0, roomSide(m_backdrop.node(), "data-room-width"),
             roomSide(m_backdrop.node(), "data-room-height")},
      m_box([this] {
          if (m_boxAnswered) {
              std::exchange(m_boxAnswered, nullptr)();
          }
      })
{
    m_stageListeners.listen(m_backdrop.node(), "fitted", [this](const val&) { backdropFitted(); });
}

WebFrontEnd::~WebFrontEnd() = default;

void WebFrontEnd::connect(WindowEvents& events)
{
    m_events = &events;
    m_pageFocus = std::make_unique<PageFocus>(events);
}

std::unique_ptr<ToolkitWindow> WebFrontEnd::createWindow(Form& window, const FormDesign& design)
{
    auto drawn = std::make_unique<PageWindow>(*m_events, window, design, m_backdrop, *m_pageFocus,
                                              [this, &window] { windowGone(window); });
    m_windows.emplace_back(&window, drawn.get());
    makeRoomFor(design);
    return drawn;
}

void WebFrontEnd::windowGone(const Form& window)
{
    std::erase_if(m_windows, [&window](const auto& each) { return each.first == &window; });
}

// The page refits the backdrop at once (site/fit.js), before the window is first placed on it.
// Only when the window needs more room than the page gives: a refit forces a layout of the page
// then and there, in the middle of the program's start.
void WebFrontEnd::makeRoomFor(const FormDesign& design)
{
    const Placement needed = WindowPlacement::roomFor(design, kRoomMargin);
    if (needed.width <= m_room.width && needed.height <= m_room.height) {
        return;
    }
    m_room.width = std::max(m_room.width, needed.width);
    m_room.height = std::max(m_room.height, needed.height);
    const val& stage = m_backdrop.node();
    dom::setAttribute(stage, "data-room-width", std::to_string(m_room.width));
    dom::setAttribute(stage, "data-room-height", std::to_string(m_room.height));
    stage.call<bool>("dispatchEvent", val::global("Event").new_(std::string("room")));
}

void WebFrontEnd::backdropFitted()
{
    m_backdrop.measure();
    for (const auto& [window, drawn] : m_windows) {
        drawn->keepOnBackdrop();
    }
}

void WebFrontEnd::showErrorBox(std::string_view title, std::string_view message, const Form*,
                               std::function<void()> answered)
{
    if (m_ended) {
        return;
    }
    m_boxAnswered = std::move(answered);
    m_box.show(title, message);
    // The box is a window that is not one of the program's.
    m_events->activated(nullptr);
}

// The program ends: both windows go, and the page offers only a way to start again.
void WebFrontEnd::quit()
{
    m_ended = true;
    for (const auto& [window, drawn] : m_windows) {
        drawn->hide();
    }
    dom::setHidden(dom::byId("ended"), false);
    dom::byId("restart").call<void>("focus");
}

std::string WebFrontEnd::executablePath() const
{
    return kProgramFile;
}

std::string WebFrontEnd::lowerCase(std::string_view text) const
{
    return val(std::string(text)).call<std::string>("toLowerCase");
}
