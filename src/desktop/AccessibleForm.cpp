/*
 * Presents a window with a fixed role, except while an activation is being reported.
 * reportActivation sets m_reporting before sending the state-change event, so role and state read
 * during that update give Window, and they give inactive during the deactivation step. Both public
 * report methods then put m_reporting back to Nothing.
 */
#include "desktop/AccessibleForm.h"

namespace desktop {

AccessibleForm::AccessibleForm(QWidget* window, QAccessible::Role role)
    : QAccessibleWidget(window), m_role(role)
{
}

QAccessible::Role AccessibleForm::role() const
{
    return m_reporting == Reporting::Nothing ? m_role : QAccessible::Window;
}

QAccessible::State AccessibleForm::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (m_reporting == Reporting::Deactivation) {
        state.active = false;
    }
    return state;
}

void AccessibleForm::reportActivatedAgain()
{
    reportActivation(Reporting::Deactivation);
    reportActivation(Reporting::Activation);
    m_reporting = Reporting::Nothing;
}

void AccessibleForm::reportAboutToActivate()
{
    if (m_role == QAccessible::Window) {
        return; // Qt's own report reaches the desktop
    }
    reportActivation(Reporting::Deactivation);
    m_reporting = Reporting::Nothing;
}

void AccessibleForm::reportActivation(Reporting reporting)
{
    m_reporting = reporting;
    QAccessible::State changed;
    changed.active = true;
    QAccessibleStateChangeEvent event(object(), changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace desktop
