#pragma once

#include <QLineEdit>

namespace desktop {

// A single-line entry box with a sunken 3-D edge and no inner margins. It
// selects its whole text when the program or the Tab key gives it the focus,
// so the child's first keystroke replaces what is there.
// Not a plain QLineEdit: it pads its text, and selects it for Tab but not for the program.
class EntryFieldWidget : public QLineEdit
{
    Q_OBJECT

public:
    explicit EntryFieldWidget(QWidget* parent = nullptr);

    // Background and text colours; the selection is hidden while the
    // window is inactive, as on the desktop the program was drawn for.
    void setColour(const QColor& background);
    void setTextColour(const QColor& text);

    // Makes this the window's focused element; selects the whole text
    // when the focus comes from another element.
    void giveFocus();

    // The height follows the font: its line height plus the edge and padding.
    void fitHeightToFont();

    // A hidden field gives up the focus to its window, not to a neighbour.
    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void hideInactiveSelection();
};

} // namespace desktop
