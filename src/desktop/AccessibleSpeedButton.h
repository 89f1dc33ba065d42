#pragma once

#include <QAccessibleWidget>

namespace desktop {

class SpeedButtonWidget;

// A speed button as assistive technology sees it: a button named by its
// caption that can be pressed, though the keyboard never reaches it.
class AccessibleSpeedButton : public QAccessibleWidget
{
public:
    explicit AccessibleSpeedButton(SpeedButtonWidget* button);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    // The access key, so that a reader tells it with the button.
    QStringList keyBindingsForAction(const QString& actionName) const override;
    // Pressing clicks the button as the mouse would, so the click reaches
    // its window's handler through the window's guard; a button the mouse
    // could not click now (hidden, disabled, behind a modal box) is not pressed.
    void doAction(const QString& actionName) override;

private:
    SpeedButtonWidget* button() const;
    bool canBeClicked() const;
    QString accessKey() const;
};

} // namespace desktop
