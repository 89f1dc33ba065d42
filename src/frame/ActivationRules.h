#pragma once

class Form;

// Decides when a window's activation handler runs: each time the focus
// enters it from another window of the program or from no window at all;
// never when the program as a whole comes back from another program, and
// never when the focus returns after the error box.
//
// The platform reports activation late and in its own order, so a window
// shown by the program has its handler run at once, and the activation the
// platform reports for it afterwards is absorbed rather than run again.
// A press on an inactive window counts as its activation before the press
// itself arrives, so the handler has run before the pressed button acts.
//
// It only decides: it knows windows by identity and calls none of them.
class ActivationRules
{
public:
    // The program shows a window and runs its handler at once.
    void shownByProgram(const Form& form);
    void hiddenByProgram(const Form& form);
    void formGone(const Form& form);

    // The platform made a window active (null: one that is not the
    // program's, such as a box). True if its activation handler runs now.
    bool activated(const Form* form, bool hasHandler);

    // What a press on a window that is not active leads to.
    struct Press
    {
        bool activate = false;   // the window is made active, as the desktop does on a click
        bool runHandler = false; // and its activation handler runs before the press acts
    };
    Press pressedInactive(const Form& form, bool hasHandler);

    // Input went to a window (null: not one of the program's).
    void userActsIn(const Form* form);

    // Another program took the focus.
    void leftApplication();

    // The window to give the activation back to once a modal box closes:
    // the one whose activation is still awaited, else the active one.
    const Form* windowToRestore(const Form* active) const;

private:
    enum class Previous
    {
        NoWindow,
        OwnWindow,
        OtherWindow, // a message box, or anything that is not one of the program's windows
    };

    bool focusEntersFromOwnWindowOrNone(const Form& form) const;
    void record(const Form* form);

    Previous m_previous = Previous::NoWindow;
    const Form* m_lastForm = nullptr;
    bool m_leftApplication = false;
    const Form* m_alreadyServed = nullptr;
};
