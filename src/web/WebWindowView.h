#pragma once

#include "frame/WindowView.h"
#include "web/WebWindow.h"

class Form;
class WebFrontEnd;

// A window of the frame in the page: carries out what the frame decides (show, raise, activate,
// hide) and reports what the child does to it (presses, keys, the focus coming and going, the
// close box) to the frame's rules. A window is active while the focus is in it.
class WebWindowView : public WindowView
{
public:
    WebWindowView(WebFrontEnd& frontEnd, Form& form, const FormDesign& design);
    ~WebWindowView() override;

    Element* element(std::string_view name) override;
    void showCentred() override;
    // The page is one screen, which may have changed size since the window was last shown.
    void moveOntoMonitorOf(const WindowView& other) override;
    void show() override;
    void raise() override;
    void activate() override;
    void hide() override;
    // The live region reads out every judgement already (web/main.js): nothing more to tell.
    void presentAgain() override;
    void close() override;
    bool isVisible() const override;
    bool isActive() const override;

    // The activation the frame asked for while the box was open.
    void activateNow();
    WebWindow& window() { return m_window; }

private:
    WebWindow::Events events();

    WebFrontEnd& m_frontEnd;
    Form& m_form;
    WebWindow m_window;
};
