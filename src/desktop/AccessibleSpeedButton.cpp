/*
 * Presents a speed button to assistive technology as a pressable button. Its name is the caption
 * without mnemonic marks, unless the widget has an accessible name of its own. Its access key
 * serves as both the accelerator text and the press action's key binding. The press action goes
 * through canBeClicked and then animateClick, so it behaves like a mouse click.
 */
#include "desktop/AccessibleSpeedButton.h"

#include "desktop/Mnemonic.h"
#include "desktop/SpeedButtonWidget.h"

#include <QApplication>

namespace desktop {

AccessibleSpeedButton::AccessibleSpeedButton(SpeedButtonWidget* button)
    : QAccessibleWidget(button, QAccessible::Button)
{
}

SpeedButtonWidget* AccessibleSpeedButton::button() const
{
    return static_cast<SpeedButtonWidget*>(widget());
}

QString AccessibleSpeedButton::text(QAccessible::Text kind) const
{
    // An accessible name set on the widget wins; only without one is the caption used.
    if (kind == QAccessible::Name && button()->accessibleName().isEmpty()) {
        return Mnemonic::withoutMarks(button()->text());
    }
    if (kind == QAccessible::Accelerator) {
        return accessKey();
    }
    return QAccessibleWidget::text(kind);
}

QAccessible::State AccessibleSpeedButton::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Follows the widget's held-down state, so the state reads as pressed for as long as the
    // animated click holds the button down.
    state.pressed = button()->isDown();
    return state;
}

QStringList AccessibleSpeedButton::actionNames() const
{
    // The press action comes first, ahead of whatever actions the base class offers.
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

QStringList AccessibleSpeedButton::keyBindingsForAction(const QString& actionName) const
{
    // With no access key, the sequence's text is empty, and the base class's bindings are used
    // instead.
    if (actionName == pressAction() && !accessKey().isEmpty()) {
        return {accessKey()};
    }
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

QString AccessibleSpeedButton::accessKey() const
{
    return button()->accessKey().toString(QKeySequence::NativeText);
}

void AccessibleSpeedButton::doAction(const QString& actionName)
{
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    if (canBeClicked()) {
        // Shown pressed for a moment, then clicked from the event loop: the
        // handler never runs inside the assistive technology's request.
        button()->animateClick();
    }
}

bool AccessibleSpeedButton::canBeClicked() const
{
    const SpeedButtonWidget* target = button();
    const QWidget* modal = QApplication::activeModalWidget();
    // A modal box blocks the button unless the button sits inside that very box's window.
    return target->isVisible() && target->isEnabled() &&
           (modal == nullptr || modal == target->window());
}

} // namespace desktop
