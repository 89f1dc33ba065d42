#include "web/WebFrontEnd.h"

#include "frame/Application.h"
#include "frame/WindowPlacement.h"
#include "web/Dom.h"
#include "web/WebWindowView.h"

#include <algorithm>
#include <string>

using emscripten::val;

namespace {

// The name the desktop's program has: the frame derives the box's caption from it.
constexpr const char* kProgramFile = "calcolo-mentale";
// Backdrop left around the windows' room when it is scaled to fit the screen, in its own pixels.
constexpr int kRoomMargin = 8;

} // namespace

WebFrontEnd::WebFrontEnd() : m_stage(dom::byId("stage")), m_box([this] { boxClosed(); })
{
    const val page = val::global("window");
    // Another tab or program takes the focus: coming back is not an activation from the
    // other window.
    m_pageListeners.listen(page, "blur", [this](const val&) {
        m_pageHasFocus = false;
        if (m_application != nullptr) {
            m_application->leftApplication();
        }
    });
    m_pageListeners.listen(page, "focus", [this](const val&) { m_pageHasFocus = true; });
    m_pageListeners.listen(m_stage, "fitted", [this](const val&) { backdropFitted(); });
    m_pageListeners.listen(dom::document(), "visibilitychange", [this](const val&) {
        if (dom::document()["visibilityState"].as<std::string>() == "hidden" &&
            m_application != nullptr) {
            m_application->leftApplication();
        }
    });
}

WebFrontEnd::~WebFrontEnd() = default;

void WebFrontEnd::connect(Application& application)
{
    m_application = &application;
}

std::unique_ptr<WindowView> WebFrontEnd::createWindow(Form& form, const FormDesign& design)
{
    auto view = std::make_unique<WebWindowView>(*this, form, design);
    m_views.push_back(view.get());
    makeRoomFor(design);
    return view;
}

// The loader refits the backdrop at once, before the window is first placed on it.
void WebFrontEnd::makeRoomFor(const FormDesign& design)
{
    const Placement needed = WindowPlacement::roomFor(design, kRoomMargin);
    m_room.width = std::max(m_room.width, needed.width);
    m_room.height = std::max(m_room.height, needed.height);
    dom::setAttribute(m_stage, "data-room-width", std::to_string(m_room.width));
    dom::setAttribute(m_stage, "data-room-height", std::to_string(m_room.height));
    m_stage.call<bool>("dispatchEvent", val::global("Event").new_(std::string("room")));
}

void WebFrontEnd::backdropFitted()
{
    for (WebWindowView* view : m_views) {
        view->window().keepOnBackdrop();
    }
}

void WebFrontEnd::showBox(std::string_view title, std::string_view message, const WindowView*)
{
    if (m_ended) {
        return;
    }
    // One box at a time, as on the desktop: a second failure's box follows the first.
    if (m_box.isOpen()) {
        m_waiting.push_back(Waiting{std::string(title), std::string(message)});
        return;
    }
    m_box.show(title, message);
    // The box is a window that is not one of the program's.
    if (m_application != nullptr) {
        m_application->windowActivated(nullptr);
    }
}

void WebFrontEnd::boxClosed()
{
    if (!m_waiting.empty()) {
        const Waiting next = m_waiting.front();
        m_waiting.pop_front();
        m_box.show(next.title, next.message);
        return;
    }
    WebWindowView* view = std::exchange(m_activateAfterBox, nullptr);
    if (view != nullptr) {
        view->activateNow();
    }
}

void WebFrontEnd::activateAfterBox(WebWindowView& view)
{
    m_activateAfterBox = &view;
}

void WebFrontEnd::forget(WebWindowView& view)
{
    std::erase(m_views, &view);
    if (m_activateAfterBox == &view) {
        m_activateAfterBox = nullptr;
    }
}

// The program ends: both windows go, and the page offers only a way to start again.
void WebFrontEnd::quit()
{
    m_ended = true;
    for (WebWindowView* view : m_views) {
        view->hide();
    }
    val ended = dom::byId("ended");
    ended.set("hidden", false);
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
