#pragma once

#include <QAccessible>

namespace desktop {

// Passes on to assistive technology what Qt tells it of the program's
// elements, except what an entry field tells of its text or caret while it
// is hidden. Choosing an operation clears the hidden entry fields before one
// of them shows and takes the focus; a screen reader handles the clearing
// late, finds the field focused by then, and takes the caret's move for the
// focus arriving: it says the field's text but never its name, the prompt.
// A hidden field has nothing to read out; shown, it is read as it is.
//
// For the life of the front ends: the first to start puts the relay in,
// whatever handled the updates before gets them on, and gets them back when
// the last one ends, in whichever order they end.
class AccessibleUpdates
{
public:
    AccessibleUpdates();
    ~AccessibleUpdates();
    AccessibleUpdates(const AccessibleUpdates&) = delete;
    AccessibleUpdates& operator=(const AccessibleUpdates&) = delete;

private:
    static void relay(QAccessibleEvent* event);
    static bool tellsOfHiddenText(const QAccessibleEvent& event);

    static inline QAccessible::UpdateHandler s_next = nullptr;
    static inline int s_living = 0;
};

} // namespace desktop
