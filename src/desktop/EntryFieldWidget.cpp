#include "desktop/EntryFieldWidget.h"

#include "desktop/Bevel.h"

#include <QEvent>
#include <QPainter>

namespace desktop {

namespace {

// Two pixels of sunken edge and two of padding, above and below the text.
constexpr int kEdgeAndPaddingHeight = 8;

// Far more than any number a child types, and short enough that every
// place the text reaches (the error box, the answer shown in the result
// window, what a screen reader is told) handles it at once. A longer paste
// keeps its first characters.
constexpr int kLongestText = 32767;

} // namespace

EntryFieldWidget::EntryFieldWidget(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    setMaxLength(kLongestText);
    setFocusPolicy(Qt::StrongFocus);
}

void EntryFieldWidget::setColour(const QColor& background)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base, background);
    setPalette(colours);
    hideInactiveSelection();
}

void EntryFieldWidget::setTextColour(const QColor& text)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Text, text);
    setPalette(colours);
    hideInactiveSelection();
}

void EntryFieldWidget::giveFocus()
{
    const bool focusComesFromElsewhere = window()->focusWidget() != this;
    setFocus(Qt::OtherFocusReason);
    if (focusComesFromElsewhere) {
        selectAll();
    }
}

void EntryFieldWidget::fitHeightToFont()
{
    resize(width(), fontMetrics().height() + kEdgeAndPaddingHeight);
}

void EntryFieldWidget::setVisible(bool visible)
{
    if (!visible && window()->focusWidget() == this) {
        clearFocus();
    }
    QLineEdit::setVisible(visible);
}

void EntryFieldWidget::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    Bevel::sunkenPanel(painter, rect(), palette());
}

void EntryFieldWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        fitHeightToFont();
    }
    QLineEdit::changeEvent(event);
}

void EntryFieldWidget::hideInactiveSelection()
{
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight,
                     colours.color(QPalette::Active, QPalette::Base));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     colours.color(QPalette::Active, QPalette::Text));
    setPalette(colours);
}

} // namespace desktop
