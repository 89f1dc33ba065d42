#include "desktop/PushButtonWidget.h"

#include <QKeyEvent>

namespace desktop {

namespace {

bool isEnter(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// Shift+Enter, Ctrl+Enter and Alt+Enter are not a press of the button.
bool isChordedEnter(const QKeyEvent& key)
{
    constexpr Qt::KeyboardModifiers kChords =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    return isEnter(key) && (key.modifiers() & kChords);
}

} // namespace

PushButtonWidget::PushButtonWidget(QWidget* parent) : QPushButton(parent)
{
    // Outside a dialog only an auto-default button answers Enter; it is
    // still no default button, since nothing here is a dialog.
    setAutoDefault(true);
    setFocusPolicy(Qt::StrongFocus);
}

void PushButtonWidget::setVisible(bool visible)
{
    if (!visible && window()->focusWidget() == this) {
        clearFocus();
    }
    QPushButton::setVisible(visible);
}

void PushButtonWidget::keyPressEvent(QKeyEvent* event)
{
    if (isChordedEnter(*event)) {
        event->ignore();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace desktop
