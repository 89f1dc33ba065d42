#pragma once

#include "frame/ActivationRules.h"
#include "frame/Design.h"
#include "frame/ErrorBox.h"
#include "frame/Narrator.h"
#include "frame/WindowEvents.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class Form;
class FrontEnd;

// The program's frame: its title, the windows it owns and where they stand, and the one owner of
// when a window is shown and when its activation handler runs; failures go to the one error box.
// It decides; the front end draws and reports what the platform did through the window events.
class Application : public WindowEvents
{
public:
    explicit Application(FrontEnd& frontEnd);

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Derived from the executable's file name, as the desktop names programs.
    const std::string& title() const { return m_title; }
    FrontEnd& frontEnd() const { return m_frontEnd; }

    // A window built: at its design place, and the room the windows need grown to hold it.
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
    bool pressed(Form* form) override;
    void clicked(Form& form, std::size_t element) override;
    void keyPressed(Form* form) override;
    void activated(Form* form) override;
    bool closeRequested(Form& form) override;
    void leftProgram() override;
    void dragged(Form& form, int left, int top) override;
    void monitorsChanged() override;
    void keypadKeyPressed(std::size_t key) override;
    void screenFitted(int width, int height) override;
    void moved(Form& form) override;

private:
    bool runGuarded(Form& form, Handler handler);
    bool runActivationHandler(Form& form);
    // The monitor changed: a window the child has not dragged takes its design place on it anew,
    // pulled back inside; one the child has dragged keeps its place, within reach.
    void keepOnMonitor(Form& form);
    // Asks the platform to make a window active; while the box is open the
    // last such request waits until the box has been answered.
    void activate(const Form& form);
    bool isActive(const Form& form) const;
    Form* activeForm() const;
    const Form* errorBoxOwner() const;
    void errorBoxAnswered();

    FrontEnd& m_frontEnd;
    std::string m_title;
    std::vector<Form*> m_forms;
    Form* m_mainForm = nullptr;
    // The windows the child has dragged: they keep their place when the monitor changes.
    std::vector<const Form*> m_dragged;
    Placement m_roomNeeded{};
    ActivationRules m_activation;
    Narrator m_narrator;
    ErrorBox m_errorBox;
    // The window to make active again once the last box is answered.
    const Form* m_activateAfterBox = nullptr;
};
