#include "app/SpeedButton.h"

#include "app/Bevel.h"

#include <QEvent>
#include <QPainter>

namespace {

// While pressed, the caption moves with the face as it sinks.
constexpr QPoint kPressedCaptionShift{1, 1};
constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;

} // namespace

SpeedButton::SpeedButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize SpeedButton::sizeHint() const
{
    return fontMetrics().size(kCaptionFlags, text());
}

bool SpeedButton::event(QEvent* event)
{
    // The access key clicks at once, as the mouse's release does, and not a
    // moment later as Qt's buttons do: what the child types next goes where
    // the click has put the focus, never into the field it leaves.
    if (event->type() == QEvent::Shortcut && isEnabled()) {
        click();
        return true;
    }
    return QAbstractButton::event(event);
}

void SpeedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QBrush face = palette().brush(QPalette::Button);
    Bevel::button(painter, rect(), palette(), isDown(), face);
    painter.setPen(palette().color(QPalette::ButtonText));
    const QRect caption = isDown() ? rect().translated(kPressedCaptionShift) : rect();
    painter.drawText(caption, kCaptionFlags, text());
}
