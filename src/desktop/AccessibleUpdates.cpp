#include "desktop/AccessibleUpdates.h"

namespace desktop {

AccessibleUpdates::AccessibleUpdates()
{
    // A second front end while the first lives relays through the same relay.
    if (s_living++ == 0) {
        s_next = QAccessible::installUpdateHandler(&relay);
    }
}

AccessibleUpdates::~AccessibleUpdates()
{
    if (--s_living == 0) {
        QAccessible::installUpdateHandler(s_next);
        s_next = nullptr;
    }
}

void AccessibleUpdates::relay(QAccessibleEvent* event)
{
    if (tellsOfHiddenText(*event)) {
        return;
    }
    if (s_next != nullptr) {
        s_next(event);
        return;
    }
    // With no handler of its own, Qt hands the event to the desktop's bridge.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&relay);
}

bool AccessibleUpdates::tellsOfHiddenText(const QAccessibleEvent& event)
{
    switch (event.type()) {
    case QAccessible::TextCaretMoved:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextSelectionChanged:
        break;
    default:
        return false;
    }
    QAccessibleInterface* element = event.accessibleInterface();
    return element != nullptr && element->role() == QAccessible::EditableText &&
           element->state().invisible;
}

} // namespace desktop
