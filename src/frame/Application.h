#pragma once

#include "frame/ActivationRules.h"
#include "frame/Design.h"
#include "frame/WindowEvents.h"

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

class Form;
class FrontEnd;

// The program's frame: its title, the windows it owns, the one error box,
// and the one owner of when a window is shown and when its activation
// handler runs. It decides; the front end draws and reports what the
// platform did through the window events.
class Application : public WindowEvents
{
public:
    explicit Application(FrontEnd& frontEnd);

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Derived from the executable's file name, as the desktop names programs.
    const std::string& title() const { return m_title; }
    FrontEnd& frontEnd() const { return m_frontEnd; }

    void registerForm(Form& form);
    void unregisterForm(Form& form);

    // Start-up: centred on the screen, active, first element in tab order focused.
    void showMainWindow(Form& form);

    // Shows a window, brings it to the top and makes it active; its
    // activation handler has run when this returns.
    void showWindow(Form& form);

    // Hides a window that is not the main one; the main window becomes
    // active again with the focus where it was.
    void hideWindow(Form& form);

    // Runs a handler of a window inside that window's guard: a failure
    // reaches the box and goes no further. False if it failed.
    bool run(Form& form, Handler handler);

    // The one place a failure reaches the child: the box, one at a time,
    // then the activation given back to the window that had it.
    void reportFailure(std::string_view message);

    // What the front end reports of the platform.
    bool pressed(Form* window) override;
    void clicked(Form& window, std::size_t element) override;
    void keyPressed(Form* window) override;
    void activated(Form* window) override;
    bool closeRequested(Form& window) override;
    void leftProgram() override;

private:
    bool runActivationHandler(Form& form);
    // Asks the platform to make a window active; while the box is open the
    // last such request waits until the box has been answered.
    void activate(const Form& form);
    bool isActive(const Form& form) const;
    Form* activeForm() const;
    void openErrorBox(std::string_view message);
    void errorBoxAnswered();

    FrontEnd& m_frontEnd;
    std::string m_title;
    std::vector<Form*> m_forms;
    Form* m_mainForm = nullptr;
    ActivationRules m_activation;
    bool m_errorBoxOpen = false;
    std::deque<std::string> m_failuresWaiting;
    const Form* m_activateAfterBox = nullptr;
};
