#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <random>

namespace draw {

// Reproducible randomness. The sequence of std::mt19937 is fixed by the C++ standard but the
// standard distributions are not, so the mapping onto ranges is done here: the same seed gives
// the same picture whatever the standard library.
class Jitter
{
public:
    explicit Jitter(std::uint32_t seed) : engine_(seed) {}

    double uniform(double low, double high);
    double around(double centre, double spread)
    {
        return uniform(centre - spread, centre + spread);
    }
    bool chance(double probability) { return uniform(0.0, 1.0) < probability; }

private:
    std::mt19937 engine_;
};

// How the drawing hand holds the crayon, in the units of the drawing (the painter may scale them).
struct CrayonHand
{
    double wobble;     // farthest a stroke strays sideways from where it was aimed
    double stepLength; // distance between the points where the hand changes its course
    int passes;        // how many times every line is gone over
    double pressure;   // opacity of a single pass
    double grainHoles; // share of the paper's tooth that the wax skips over
    double waxFloor;   // least wax left where the crayon does not skip: 1 draws evenly
};

// Filling a shape the way children do: parallel back-and-forth strokes.
struct Hatching
{
    double angleDegrees;
    double spacing;
    double width;
    double overshoot = 0.0; // how far the strokes may run past the shape's edge
    double pressure = 1.0;  // relative to the hand's pressure
};

class Crayon
{
public:
    Crayon(QPainter& painter, Jitter& jitter, const CrayonHand& hand);

    void stroke(const QPolygonF& aimedAt, const QColor& colour, double width);
    void outline(const QPainterPath& shape, const QColor& colour, double width);
    // Follows an open curve, such as a hill's ridge, without closing it.
    void trace(const QPainterPath& curve, const QColor& colour, double width);
    void fill(const QPainterPath& shape, const QColor& colour, const Hatching& hatching);
    // A flat, even layer under the hatching where the ground must not show through.
    void underlay(const QPainterPath& shape, const QColor& colour);
    void dot(QPointF centre, const QColor& colour, double diameter);

    Jitter& jitter() { return jitter_; }

private:
    void strokeOnce(const QPolygonF& aimedAt, const QColor& colour, double width, double opacity);
    QBrush waxBrush(const QColor& colour);

    QPainter& painter_;
    Jitter& jitter_;
    CrayonHand hand_;
    QImage grain_;
    std::map<QRgb, QBrush> brushes_;
};

QPainterPath ellipse(QPointF centre, double radiusX, double radiusY);
QPainterPath circle(QPointF centre, double radius);
QPainterPath polygon(std::initializer_list<QPointF> corners);
QPolygonF polyline(std::initializer_list<QPointF> points);
// Points along a circular arc; angles in degrees, clockwise from three o'clock as on screen.
QPolygonF arc(QPointF centre, double radiusX, double radiusY, double fromDegrees, double toDegrees);

} // namespace draw
