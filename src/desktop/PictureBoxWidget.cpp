/*
 * Paints the stored pixmap at its natural size from the top-left corner; setPicture stores it and
 * queues a repaint.
 */
#include "desktop/PictureBoxWidget.h"

#include <QPainter>

namespace desktop {

PictureBoxWidget::PictureBoxWidget(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Opaque painting lets Qt skip clearing the background, since paintEvent fills every pixel
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBoxWidget::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void PictureBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.drawPixmap(QPoint(), m_picture);
}

} // namespace desktop
