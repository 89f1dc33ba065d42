#include "desktop/Bevel.h"

#include <QBrush>
#include <QPainter>
#include <QPalette>
#include <QRect>

namespace desktop {

namespace {

// Each ring of the edge is one window pixel wide; there are two rings.
constexpr int kLine = 1;
constexpr int kEdge = 2 * kLine;

// One ring: the top-left colour runs along the top and the left side short
// of the far corners, the bottom-right colour along the bottom and the right
// side in full, as the classic desktop draws it.
void ring(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    painter.fillRect(QRect(r.left(), r.top(), r.width() - kLine, kLine), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), kLine, r.height() - kLine), topLeft);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), kLine), bottomRight);
    painter.fillRect(QRect(r.right(), r.top(), kLine, r.height()), bottomRight);
}

} // namespace

void Bevel::sunkenPanel(QPainter& painter, const QRect& rect, const QPalette& colours)
{
    draw(painter, rect,
         {colours.dark().color(), colours.light().color(), colours.shadow().color(),
          colours.midlight().color()});
}

void Bevel::button(QPainter& painter, const QRect& rect, const QPalette& colours, bool down,
                   const QBrush& face)
{
    if (rect.width() > 2 * kEdge && rect.height() > 2 * kEdge) {
        painter.fillRect(rect.adjusted(kEdge, kEdge, -kEdge, -kEdge), face);
    }
    if (down) {
        draw(painter, rect,
             {colours.shadow().color(), colours.light().color(), colours.dark().color(),
              colours.button().color()});
    } else {
        draw(painter, rect,
             {colours.light().color(), colours.shadow().color(), colours.button().color(),
              colours.dark().color()});
    }
}

void Bevel::outline(QPainter& painter, const QRect& rect, const QColor& colour)
{
    ring(painter, rect, colour, colour);
}

void Bevel::draw(QPainter& painter, const QRect& rect, const Shades& shades)
{
    if (rect.width() < kEdge || rect.height() < kEdge) {
        return;
    }
    ring(painter, rect, shades.outerTopLeft, shades.outerBottomRight);
    if (rect.width() > 2 * kEdge && rect.height() > 2 * kEdge) {
        ring(painter, rect.adjusted(kLine, kLine, -kLine, -kLine), shades.innerTopLeft,
             shades.innerBottomRight);
    }
}

} // namespace desktop
