/*
 * Draws on a QPainter as a child's crayon would, with every random choice taken from one shared
 * Jitter. The constructor fills a 64x64 alpha grain tile, and waxBrush tints that tile per colour
 * and caches the brush. stroke repeats strokeOnce, which resamples the aimed polyline into short
 * steps, pushes each point sideways by a drifting offset and strokes it with the grain brush.
 * outline, trace and fill build on these, fill with parallel hatch lines clipped to the shape. The
 * random draws are consumed in call order, so the same seed and the same calls give the same
 * picture.
 */
#include "Crayon.h"

#include <QLineF>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace draw {

namespace {

// The grain and the brushes tinted from it repeat every 64 pixels.
constexpr int grainTileSize = 64;
constexpr double faintestWax = 0.15;   // where the crayon skips, it still leaves a trace
constexpr double closingOverlap = 0.6; // of a step: children run past where an outline began

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// Each segment is cut into ceil(length / stepLength) equal pieces, at least one. Example: a 7-unit
// segment with step 3 gives 3 pieces of about 2.33. An empty input gives an empty result, and a
// single point gives one point.
QPolygonF resample(const QPolygonF& points, double stepLength)
{
    QPolygonF result;
    if (points.isEmpty()) {
        return result;
    }
    result << points.first();
    for (qsizetype i = 1; i < points.size(); ++i) {
        const QLineF segment(points[i - 1], points[i]);
        const int pieces = std::max(1, static_cast<int>(std::ceil(segment.length() / stepLength)));
        for (int piece = 1; piece <= pieces; ++piece) {
            result << segment.pointAt(static_cast<double>(piece) / pieces);
        }
    }
    return result;
}

// Turns the direction by a quarter turn and scales it to length 1. Coincident points give a zero
// normal, so no sideways drift is applied there.
QPointF unitNormal(QPointF from, QPointF to)
{
    const QPointF direction = to - from;
    const double length = std::hypot(direction.x(), direction.y());
    if (length == 0.0) {
        return {0.0, 0.0};
    }
    return {-direction.y() / length, direction.x() / length};
}

} // namespace

double Jitter::uniform(double low, double high)
{
    constexpr double engineRange = 4294967296.0; // 2^32: mt19937 yields 32-bit values
    // Dividing by 2^32 maps the engine's output into [0, 1), so the result lies in [low, high).
    // Example: low 0.8, high 1.2 and an engine value of 2^31 give 1.0.
    return low + (high - low) * (static_cast<double>(engine_()) / engineRange);
}

// Each of the 4096 grain pixels consumes two draws, the chance and the value. That makes 8192
// draws before anything is drawn, and every later stroke depends on them.
Crayon::Crayon(QPainter& painter, Jitter& jitter, const CrayonHand& hand)
    : painter_(painter), jitter_(jitter), hand_(hand),
      grain_(grainTileSize, grainTileSize, QImage::Format_Alpha8)
{
    // The paper's tooth: fixed on the sheet, so every colour skips over the same pits.
    for (int y = 0; y < grainTileSize; ++y) {
        for (int x = 0; x < grainTileSize; ++x) {
            const double wax = jitter_.chance(hand_.grainHoles)
                                   ? jitter_.uniform(faintestWax, hand_.waxFloor)
                                   : jitter_.uniform(hand_.waxFloor, 1.0);
            // The wax share becomes 8-bit alpha: 0.75 gives lround(191.25) = 191.
            grain_.scanLine(y)[x] = static_cast<uchar>(std::lround(wax * 255.0));
        }
    }
    // The hint is set on the caller's painter and stays there after the Crayon is gone.
    painter_.setRenderHint(QPainter::Antialiasing);
}

QBrush Crayon::waxBrush(const QColor& colour)
{
    // The key is the colour without its alpha, so colours differing only in alpha share one brush.
    // The tile's alpha always comes from the grain.
    const auto found = brushes_.find(colour.rgb());
    if (found != brushes_.end()) {
        return found->second;
    }
    QImage tile(grainTileSize, grainTileSize, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < grainTileSize; ++y) {
        auto* row = reinterpret_cast<QRgb*>(tile.scanLine(y));
        for (int x = 0; x < grainTileSize; ++x) {
            const int wax = grain_.constScanLine(y)[x];
            // The tile format is premultiplied, so the colour is multiplied by the grain's alpha
            // before it is stored.
            row[x] = qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), wax));
        }
    }
    const QBrush brush(tile);
    brushes_.emplace(colour.rgb(), brush);
    return brush;
}

void Crayon::strokeOnce(const QPolygonF& aimedAt, const QColor& colour, double width,
                        double opacity)
{
    const QPolygonF points = resample(aimedAt, hand_.stepLength);
    // With fewer than two points there is no line to draw, and no random draws are consumed.
    if (points.size() < 2) {
        return;
    }
    QPainterPath path;
    // The sideways offset is a random walk. It starts within half the wobble, then changes by up
    // to half the wobble per point and is clamped to ±wobble.
    double drift = jitter_.around(0.0, hand_.wobble * 0.5);
    for (qsizetype i = 0; i < points.size(); ++i) {
        // Each point's normal comes from its two neighbours. At the ends the point itself stands
        // in for the missing neighbour.
        const QPointF before = points[std::max<qsizetype>(i - 1, 0)];
        const QPointF after = points[std::min<qsizetype>(i + 1, points.size() - 1)];
        // A wandering hand, not a trembling one: the drift changes a little at each step.
        drift = std::clamp(drift + jitter_.around(0.0, hand_.wobble * 0.5), -hand_.wobble,
                           hand_.wobble);
        const QPointF point = points[i] + unitNormal(before, after) * drift;
        if (i == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    // Each pass varies the width to 0.8–1.05 of the request and the opacity to 0.8–1.0 of the
    // given value. save and restore keep that opacity from reaching later drawing.
    QPen pen(waxBrush(colour), width * jitter_.uniform(0.8, 1.05), Qt::SolidLine, Qt::RoundCap,
             Qt::RoundJoin);
    painter_.save();
    painter_.setOpacity(opacity * jitter_.uniform(0.8, 1.0));
    painter_.strokePath(path, pen);
    painter_.restore();
}

void Crayon::stroke(const QPolygonF& aimedAt, const QColor& colour, double width)
{
    for (int pass = 0; pass < hand_.passes; ++pass) {
        // Each pass takes fresh randomness, so the passes land slightly apart and overlap into a
        // denser line.
        strokeOnce(aimedAt, colour, width, hand_.pressure);
    }
}

void Crayon::outline(const QPainterPath& shape, const QColor& colour, double width)
{
    for (const QPolygonF& ring : shape.toSubpathPolygons()) {
        // Pieces too short to form a ring are stroked as open lines.
        if (ring.size() < 3) {
            stroke(ring, colour, width);
            continue;
        }
        QPolygonF closedRing = ring;
        if (closedRing.isClosed()) {
            // Dropping the repeated closing point keeps the modulo walk below from visiting the
            // first corner twice.
            closedRing.removeLast();
        }
        // Start somewhere along the ring and run a little past the start when closing it.
        const auto start = static_cast<qsizetype>(jitter_.uniform(0.0, closedRing.size()));
        // The loop starts at a random corner and returns to it, then runs on along the first edge.
        // With stepLength 3 and closingOverlap 0.6 it runs 1.8 further, or the whole edge if that
        // is shorter.
        QPolygonF loop;
        for (qsizetype i = 0; i <= closedRing.size(); ++i) {
            loop << closedRing[(start + i) % closedRing.size()];
        }
        const QLineF firstEdge(loop[0], loop[1]);
        const double overlap = std::min(firstEdge.length(), hand_.stepLength * closingOverlap);
        if (firstEdge.length() > 0.0) {
            loop << firstEdge.pointAt(overlap / firstEdge.length());
        }
        stroke(loop, colour, width);
    }
}

void Crayon::trace(const QPainterPath& curve, const QColor& colour, double width)
{
    for (const QPolygonF& piece : curve.toSubpathPolygons()) {
        stroke(piece, colour, width);
    }
}

void Crayon::fill(const QPainterPath& shape, const QColor& colour, const Hatching& hatching)
{
    QPainterPath reach = shape;
    if (hatching.overshoot > 0.0) {
        QPainterPathStroker border;
        border.setWidth(hatching.overshoot * 2.0);
        // A stroker of width 2 × overshoot reaches overshoot on each side of the edge, so the
        // union grows the shape by that much.
        reach = shape.united(border.createStroke(shape));
    }
    const QRectF box = reach.boundingRect();
    const QPointF centre = box.center();
    // Half the box diagonal plus the line width is enough for lines through the centre to cover
    // the box at any angle.
    const double halfDiagonal = std::hypot(box.width(), box.height()) / 2.0 + hatching.width;
    const double angle = radians(hatching.angleDegrees);
    const QPointF along(std::cos(angle), std::sin(angle));
    const QPointF across(-along.y(), along.x());

    painter_.save();
    painter_.setClipPath(reach, Qt::IntersectClip);
    // The gap between hatch lines varies from 0.8 to 1.2 times the spacing. The spacing must be
    // positive for the loop to end.
    for (double offset = -halfDiagonal; offset <= halfDiagonal;
         offset += hatching.spacing * jitter_.uniform(0.8, 1.2)) {
        const QPointF middle = centre + across * offset;
        strokeOnce(QPolygonF{middle - along * halfDiagonal, middle + along * halfDiagonal}, colour,
                   hatching.width, hand_.pressure * hatching.pressure);
    }
    painter_.restore();
}

void Crayon::underlay(const QPainterPath& shape, const QColor& colour)
{
    // A plain fill with no random draws, so it leaves the Jitter sequence as it was.
    painter_.fillPath(shape, colour);
}

void Crayon::dot(QPointF centre, const QColor& colour, double diameter)
{
    const double radius = diameter / 2.0;
    const QPointF nudge(jitter_.around(0.0, hand_.wobble * 0.3),
                        jitter_.around(0.0, hand_.wobble * 0.3));
    painter_.save();
    // Dots are pressed harder than lines. With pressure 0.85 the opacity is min(1, 1.105) = 1.
    painter_.setOpacity(std::min(1.0, hand_.pressure * 1.3));
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(colour);
    painter_.drawEllipse(centre + nudge, radius, radius * jitter_.uniform(0.85, 1.0));
    painter_.restore();
}

QPainterPath ellipse(QPointF centre, double radiusX, double radiusY)
{
    QPainterPath path;
    path.addEllipse(centre, radiusX, radiusY);
    return path;
}

QPainterPath circle(QPointF centre, double radius)
{
    return ellipse(centre, radius, radius);
}

QPainterPath polygon(std::initializer_list<QPointF> corners)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(corners));
    path.closeSubpath();
    return path;
}

QPolygonF polyline(std::initializer_list<QPointF> points)
{
    return QPolygonF(points);
}

QPolygonF arc(QPointF centre, double radiusX, double radiusY, double fromDegrees, double toDegrees)
{
    constexpr double degreesPerPoint = 10.0;
    // One point every 10 degrees, with at least two pieces. Example: 20 to 160 degrees gives 14
    // pieces and 15 points, while a 5-degree arc still gets 2 pieces.
    const int pieces = std::max(
        2, static_cast<int>(std::ceil(std::abs(toDegrees - fromDegrees) / degreesPerPoint)));
    QPolygonF points;
    for (int piece = 0; piece <= pieces; ++piece) {
        const double angle = radians(fromDegrees + (toDegrees - fromDegrees) * piece / pieces);
        points << centre + QPointF(radiusX * std::cos(angle), radiusY * std::sin(angle));
    }
    return points;
}

} // namespace draw
