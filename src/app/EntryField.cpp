#include "app/EntryField.h"

#include "app/Bevel.h"
#include "app/Theme.h"

#include <QEvent>
#include <QPainter>

namespace {

// Two pixels of sunken edge and two of padding, above and below the text.
constexpr int kEdgeAndPaddingHeight = 8;

// Far more than any number a child types, and short enough that every
// place the text reaches (the error box, the answer shown in the result
// window, what a screen reader is told) handles it at once. A longer paste
// keeps its first characters.
constexpr int kLongestText = 32767;

} // namespace

EntryField::EntryField(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    setMaxLength(kLongestText);
    setFocusPolicy(Qt::StrongFocus);
}

void EntryField::setColour(const QColor& background)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base, background);
    setPalette(colours);
    hideInactiveSelection();
}

void EntryField::setColour(const Colour& background)
{
    setColour(Theme::colour(background));
}

void EntryField::setTextColour(const QColor& text)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Text, text);
    setPalette(colours);
    hideInactiveSelection();
}

void EntryField::giveFocus()
{
    const bool focusComesFromElsewhere = window()->focusWidget() != this;
    setFocus(Qt::OtherFocusReason);
    if (focusComesFromElsewhere) {
        selectAll();
    }
}

void EntryField::fitHeightToFont()
{
    resize(width(), fontMetrics().height() + kEdgeAndPaddingHeight);
}

void EntryField::setVisible(bool visible)
{
    if (!visible && window()->focusWidget() == this) {
        clearFocus();
    }
    QLineEdit::setVisible(visible);
}

void EntryField::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    Bevel::sunkenPanel(painter, rect(), palette());
}

void EntryField::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        fitHeightToFont();
    }
    QLineEdit::changeEvent(event);
}

void EntryField::hideInactiveSelection()
{
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight,
                     colours.color(QPalette::Active, QPalette::Base));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     colours.color(QPalette::Active, QPalette::Text));
    setPalette(colours);
}
