/*
 * Keeps the state behind the activation decisions. It records the window the program served
 * itself, the last window of its own that was activated, what kind of window came before, and
 * whether another program took the focus. Shows, presses and platform reports set or clear the
 * served window, so one late platform activation is absorbed. record() updates the history after
 * each decision.
 */
#include "frame/ActivationRules.h"

void ActivationRules::shownByProgram(const Form& form)
{
    // Replaces any window still awaited, so only the latest show is absorbed.
    m_alreadyServed = &form;
}

void ActivationRules::hiddenByProgram(const Form& form)
{
    if (m_alreadyServed == &form) {
        m_alreadyServed = nullptr;
    }
}

void ActivationRules::formGone(const Form& form)
{
    hiddenByProgram(form);
    if (m_lastForm == &form) {
        m_lastForm = nullptr;
    }
}

bool ActivationRules::activated(const Form* form, bool hasHandler)
{
    if (form != nullptr && form == m_alreadyServed) {
        m_alreadyServed = nullptr;
        record(form);
        return false;
    }
    // Some other window became active: the activation awaited is not coming.
    m_alreadyServed = nullptr;
    // For example, moving from the exercise window to the result window runs the handler.
    // Returning from a message box, or re-activating the same window, does not.
    const bool run = form != nullptr && hasHandler && focusEntersFromOwnWindowOrNone(*form);
    record(form);
    return run;
}

ActivationRules::Press ActivationRules::pressedInactive(const Form& form, bool hasHandler)
{
    if (!hasHandler) {
        return {};
    }
    const bool run = focusEntersFromOwnWindowOrNone(form);
    record(&form);
    // The press itself activates the window, so the platform's later report of that activation is
    // absorbed.
    m_alreadyServed = &form;
    return {.activate = true, .runHandler = run};
}

void ActivationRules::userActsIn(const Form* form)
{
    // Input going to another window means the activation awaited for the
    // window last shown did not happen (the window manager refused it).
    if (m_alreadyServed != nullptr && form != m_alreadyServed) {
        m_alreadyServed = nullptr;
    }
}

void ActivationRules::leftApplication()
{
    m_leftApplication = true;
    m_alreadyServed = nullptr;
}

const Form* ActivationRules::windowToRestore(const Form* active) const
{
    return m_alreadyServed != nullptr ? m_alreadyServed : active;
}

bool ActivationRules::focusEntersFromOwnWindowOrNone(const Form& form) const
{
    if (m_leftApplication) {
        return false;
    }
    switch (m_previous) {
    case Previous::NoWindow:
        return true;
    case Previous::OwnWindow:
        return m_lastForm != &form;
    case Previous::OtherWindow:
        return false;
    }
    return false;
}

void ActivationRules::record(const Form* form)
{
    // Null counts as a foreign window, such as the error box.
    m_previous = form != nullptr ? Previous::OwnWindow : Previous::OtherWindow;
    m_lastForm = form;
    m_leftApplication = false;
}
