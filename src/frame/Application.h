#pragma once

#include "frame/ActivationRules.h"
#include "frame/Design.h"

#include <string>
#include <string_view>
#include <vector>

class Form;
class FrontEnd;

// The program's frame: its title, the windows it owns, the one error box,
// and the one owner of when a window is shown and when its activation
// handler runs. It decides; the front end draws and reports what the
// platform did.
class Application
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
    const std::vector<Form*>& forms() const { return m_forms; }
    // The window shown at start-up: closing it ends the program.
    Form* mainForm() const { return m_mainForm; }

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

    // The one place a failure reaches the child: the box, then the
    // activation given back to the window that had it.
    void reportFailure(std::string_view message);

    // What the front end reports of the platform.
    // A window asked to close; true if it closes (the program ends), false
    // if it was only hidden.
    bool closeRequested(Form& form);
    // A window became active (null: one that is not the program's).
    void windowActivated(Form* form);
    // A mouse button went down on a window (null: not the program's);
    // true if the press must go no further.
    bool windowPressed(Form* form);
    // A key went to a window (null: not the program's).
    void keyPressed(Form* form);
    // Another program took the focus.
    void leftApplication();

private:
    bool runActivationHandler(Form& form);
    Form* activeForm() const;

    FrontEnd& m_frontEnd;
    std::string m_title;
    std::vector<Form*> m_forms;
    Form* m_mainForm = nullptr;
    ActivationRules m_activation;
};
