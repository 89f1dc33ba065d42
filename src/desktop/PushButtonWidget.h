#pragma once

#include <QPushButton>

namespace desktop {

// The desktop's standard push button. Enter (main keyboard or keypad) and
// Space click the focused one; there is no default or cancel button, so
// Enter elsewhere and Escape click nothing.
// Not a plain QPushButton: outside a dialog that one ignores Enter and Enter's chords alike.
class PushButtonWidget : public QPushButton
{
    Q_OBJECT

public:
    explicit PushButtonWidget(QWidget* parent = nullptr);

    // A hidden button gives up the focus to its window, not to a neighbour.
    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace desktop
