#include "web/WebFrontEnd.h"

#include "frame/WindowEvents.h"
#include "frame/WindowPlacement.h"
#include "web/Dom.h"
#include "web/PageWindow.h"

#include <string>

using emscripten::val;

namespace {

// The name the desktop's program has: the frame derives the box's caption from it.
constexpr const char* kProgramFile = "calcolo-mentale";
// Backdrop left around the windows' room when it is scaled to fit the screen, in its own pixels.
constexpr int kRoomMargin = 8;

} // namespace

WebFrontEnd::WebFrontEnd()
    : m_backdrop(dom::byId("stage")), m_box([this] {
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
    m_backdrop.makeRoomFor(WindowPlacement::roomFor(design, kRoomMargin));
    return drawn;
}

void WebFrontEnd::windowGone(const Form& window)
{
    std::erase_if(m_windows, [&window](const auto& each) { return each.first == &window; });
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
