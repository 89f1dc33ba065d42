#pragma once

#include <QColor>

class QBrush;
class QPainter;
class QPalette;
class QRect;

namespace desktop {
// The classic two-pixel 3-D edges of entry fields and buttons, measured in
// the window's own pixels: on a dense screen each edge line is as many
// device pixels thick as the screen's scale, so the edge keeps its designed
// look instead of thinning to single device pixels.
class Bevel
{
public:
    // The sunken edge of an entry box: dark and black above and left,
    // light grey and white below and right.
    static void sunkenPanel(QPainter& painter, const QRect& rect, const QPalette& colours);

    // A button face with its raised (or, while held down, sunken) edge.
    static void button(QPainter& painter, const QRect& rect, const QPalette& colours, bool down,
                       const QBrush& face);

    // A plain one-pixel outline, as around the focused push button.
    static void outline(QPainter& painter, const QRect& rect, const QColor& colour);

private:
    struct Shades
    {
        QColor outerTopLeft;
        QColor outerBottomRight;
        QColor innerTopLeft;
        QColor innerBottomRight;
    };

    static void draw(QPainter& painter, const QRect& rect, const Shades& shades);
};

} // namespace desktop
