#pragma once

#include <QAccessibleWidget>

namespace desktop {

// A window as assistive technology sees it: a plain window (the role
// screen readers call "frame"), or an alert whose
// texts a screen reader reads out whenever it becomes active.
class AccessibleForm : public QAccessibleWidget
{
public:
    AccessibleForm(QWidget* window, QAccessible::Role role);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    // Tells assistive technology that the window became active anew, for a
    // window that stayed active while its content was renewed: the desktop
    // has no other event that makes a screen reader read a window out again.
    // The bridge to the desktop reports only a plain window's activation, and reads
    // the window's state as it reports it: for that moment the window is
    // presented as a plain window, first inactive, then active.
    void reportActivatedAgain();

    // Tells assistive technology that the window is inactive, as the
    // platform gives it the focus and just before the window is reported
    // active. A screen reader handling a mouse press late may already have
    // taken the window the press activated for the active one, without a
    // word, and would then ignore its activation: the child would hear only
    // the button. Told first that the window is inactive, it reads the window
    // out; one that had not moved there ignores the report. Qt makes this
    // report itself for a plain window, but the bridge drops it for an alert.
    void reportAboutToActivate();

private:
    enum class Reporting
    {
        Nothing,
        Deactivation,
        Activation,
    };

    void reportActivation(Reporting reporting);

    QAccessible::Role m_role;
    Reporting m_reporting = Reporting::Nothing;
};

} // namespace desktop
