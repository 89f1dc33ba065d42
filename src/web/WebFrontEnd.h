#pragma once

#include "frame/Design.h"
#include "frame/FrontEnd.h"
#include "web/EventListeners.h"
#include "web/WebBox.h"

#include <emscripten/val.h>

#include <deque>
#include <string>
#include <vector>

class Application;
class WebWindowView;

// The program drawn in the page: windows on the backdrop, the box as the page's modal dialog,
// and the page's own events (another tab or program taking the focus) told to the frame. The box
// does not block: the handler that failed has ended when it opens, and what the frame does
// "after the box" (giving the activation back) waits here until the child has answered it. The
// page's loader scales the backdrop to fit the screen around the room the windows need, which
// the front end tells it (web/main.js); each time the backdrop takes a new size the windows keep
// to it.
class WebFrontEnd : public FrontEnd
{
public:
    WebFrontEnd();
    ~WebFrontEnd() override;

    // The application the page's events go to, once it exists.
    void connect(Application& application);
    Application& application() const { return *m_application; }

    std::unique_ptr<WindowView> createWindow(Form& form, const FormDesign& design) override;
    // The box is modal over the whole page, whichever window it belongs to.
    void showBox(std::string_view title, std::string_view message,
                 const WindowView* owner) override;
    void quit() override;
    std::string executablePath() const override;
    std::string lowerCase(std::string_view text) const override;

    // For the windows.
    bool boxIsOpen() const { return m_box.isOpen(); }
    bool pageHasFocus() const { return m_pageHasFocus; }
    void activateAfterBox(WebWindowView& view);
    void forget(WebWindowView& view);

private:
    struct Waiting
    {
        std::string title;
        std::string message;
    };

    void boxClosed();
    void makeRoomFor(const FormDesign& design);
    void backdropFitted();

    emscripten::val m_stage;
    Placement m_room{};
    WebBox m_box;
    std::deque<Waiting> m_waiting;
    std::vector<WebWindowView*> m_views;
    WebWindowView* m_activateAfterBox = nullptr;
    Application* m_application = nullptr;
    EventListeners m_pageListeners;
    bool m_pageHasFocus = true;
    bool m_ended = false;
};
