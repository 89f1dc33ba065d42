#pragma once

#include <cstddef>

class Form;

// What a front end reports of the platform, naming the program's windows by
// the frame's own window objects (null: a window that is not the program's,
// such as the error box). The frame decides what follows.
class WindowEvents
{
public:
    // A mouse button went down on a window; true if the press must go no
    // further.
    virtual bool pressed(Form* form) = 0;
    // The element at `element` in the window's design was clicked.
    virtual void clicked(Form& form, std::size_t element) = 0;
    // A key went to a window.
    virtual void keyPressed(Form* form) = 0;
    // A window became active.
    virtual void activated(Form* form) = 0;
    // A window asked to close (its close box); true if it closes, which ends
    // the program, false if it was only hidden.
    virtual bool closeRequested(Form& form) = 0;
    // Another program took the focus.
    virtual void leftProgram() = 0;
    // The child dragged a window by its title bar, where the front end draws the title bar
    // itself: where the window would stand now.
    virtual void dragged(Form& form, int left, int top) = 0;
    // The monitors changed size (a page's stage refitted to a new viewport).
    virtual void monitorsChanged() = 0;
    // A key of the drill's keypad, by its place in the keypad's keys, was pressed.
    virtual void keypadKeyPressed(std::size_t key) = 0;
    // The screen a page scales its stage on, keypad and all, now has this size (CSS pixels).
    virtual void screenFitted(int width, int height) = 0;
    // A window stands somewhere else now: the child or the window manager moved it, or it
    // was shown, or moved while shown, at a place the frame gave it. A desktop reports each
    // change of its windows' places, the first show's included, so what stands beside the
    // exercise window (the keypad) is placed from this alone.
    virtual void moved(Form& form) = 0;

protected:
    ~WindowEvents() = default;
};
