#pragma once

#include <QAccessibleWidget>

namespace desktop {

class FormWidget;

// A window as assistive technology sees it: a frame, or an alert whose
// texts a screen reader reads out whenever it becomes active.
class AccessibleForm : public QAccessibleWidget
{
public:
    AccessibleForm(FormWidget* form, QAccessible::Role role);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    // Tells assistive technology that the window became active anew, for a
    // window that stayed active while its content was renewed: the desktop
    // has no other event that makes a screen reader read a window out again.
    // The bridge to the desktop reports only a frame's activation, and reads
    // the window's state as it reports it: for that moment the window is
    // presented as a frame, first inactive, then active.
    void reportActivatedAgain();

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
