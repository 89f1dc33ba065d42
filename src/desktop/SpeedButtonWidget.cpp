/*
 * Paints a raised, bevelled button face with its caption centred, and sinks both the face and the
 * caption by one pixel while the button is held down. Its size hint is only the caption's text
 * extent.
 */
#include "desktop/SpeedButtonWidget.h"

#include "desktop/Bevel.h"

#include <QPainter>

namespace desktop {

namespace {

// While pressed, the caption moves with the face as it sinks.
constexpr QPoint kPressedCaptionShift{1, 1};
constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;

} // namespace

SpeedButtonWidget::SpeedButtonWidget(QWidget* parent) : QAbstractButton(parent)
{
    // With no focus policy, a click leaves the keyboard focus in the entry field the child is
    // typing in.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize SpeedButtonWidget::sizeHint() const
{
    // Measures with the same flags the caption is drawn with, so an '&' mnemonic marker adds no
    // width.
    return fontMetrics().size(kCaptionFlags, text());
}

void SpeedButtonWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QBrush face = palette().brush(QPalette::Button);
    Bevel::button(painter, rect(), palette(), isDown(), face);
    painter.setPen(palette().color(QPalette::ButtonText));
    const QRect caption = isDown() ? rect().translated(kPressedCaptionShift) : rect();
    painter.drawText(caption, kCaptionFlags, text());
}

} // namespace desktop
