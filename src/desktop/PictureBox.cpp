/*
 * Draws one pixmap unscaled from the top-left corner over the window colour; setPicture stores it
 * and queues a repaint.
 */
#include "desktop/PictureBox.h"

#include <QPainter>

namespace desktop {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Filling the whole box first keeps the opaque-paint promise where the picture falls short.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.drawPixmap(QPoint(), m_picture);
}

} // namespace desktop
