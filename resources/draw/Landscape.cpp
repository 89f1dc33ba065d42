// A sunny countryside as a child would draw it with wax crayons. Only the top-left 297 x 161
// is seen in the main window, so everything that tells the story stays in there; the strip
// below holds nothing but meadow.
#include "Crayon.h"
#include "Pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <array>
#include <cstdint>

namespace draw {

namespace {

// The sheet is 300 × 212 pixels. Every coordinate below is in these pixels, with no scaling.
constexpr int pictureWidth = 300;
constexpr int pictureHeight = 212;
// Fills that must reach an edge start or end 6 units outside the sheet, so the crayon's wobble
// never leaves unpainted paper along the border.
constexpr double bleed = 6.0; // shapes reach past the sheet so no edge is left bare
// Every random choice in the picture comes from this one seed, so each call to landscape()
// produces the same strokes.
constexpr std::uint32_t landscapeSeed = 1979;

// The wobble is much smaller than the icon's because nothing here is scaled up.
constexpr CrayonHand landscapeHand{.wobble = 0.8,
                                   .stepLength = 4.0,
                                   .passes = 2,
                                   .pressure = 0.75,
                                   .grainHoles = 0.14,
                                   .waxFloor = 0.7};

namespace palette {
// The sheet is first filled with this colour. Nearer land and the duck are also laid on it with
// underlay, to hide what lies behind them before their own wax goes on.
constexpr QColor paper{253, 251, 243};
constexpr QColor sky{110, 180, 245};
constexpr QColor sunYellow{255, 215, 0};
constexpr QColor sunOrange{250, 140, 15};
constexpr QColor sunFace{205, 95, 20};
constexpr QColor cloudFill{232, 240, 252};
constexpr QColor cloudEdge{115, 145, 200};
constexpr QColor bird{45, 45, 70};
constexpr QColor backHill{70, 160, 80};
constexpr QColor frontHill{110, 185, 65};
constexpr QColor meadow{130, 210, 80};
constexpr QColor hillEdge{30, 110, 45};
constexpr QColor grass{45, 140, 50};
constexpr QColor wheat{245, 205, 60};
constexpr QColor wheatEar{205, 150, 30};
constexpr QColor ploughed{180, 120, 70};
constexpr QColor furrow{120, 75, 40};
constexpr QColor youngCrop{175, 220, 90};
constexpr QColor treeCrown{40, 145, 55};
constexpr QColor treeTrunk{135, 85, 45};
constexpr QColor apple{230, 30, 40};
constexpr QColor road{215, 185, 135};
constexpr QColor roadEdge{160, 120, 80};
constexpr QColor lorryRed{240, 30, 30};
constexpr QColor lorryShadow{150, 15, 25};
constexpr QColor lorryWindow{170, 220, 255};
constexpr QColor tyre{35, 35, 40};
constexpr QColor hubcap{200, 200, 205};
constexpr QColor headlight{255, 225, 40};
constexpr QColor pond{70, 145, 230};
constexpr QColor pondEdge{25, 80, 175};
constexpr QColor ripple{215, 235, 255};
constexpr QColor reed{55, 135, 50};
constexpr QColor bulrush{125, 75, 35};
constexpr QColor duckYellow{255, 220, 30};
constexpr QColor duckEdge{220, 145, 15};
constexpr QColor beak{250, 115, 15};
constexpr QColor eye{20, 20, 25};
constexpr QColor butterflyBody{45, 35, 40};
constexpr QColor petalCentre{250, 200, 20};
} // namespace palette

// --- sky ------------------------------------------------------------------------------------

constexpr QPointF sunCentre{40.0, 34.0};
constexpr double sunRadius = 15.0;
constexpr int sunRayCount = 12;
// Rays start 5 units outside the sun's edge and reach about 13 units out, so they stand apart from
// the outline.
constexpr double sunRayStart = sunRadius + 5.0;
constexpr double sunRayEnd = sunRadius + 13.0;
// The sky rectangle starts at y = -6 and is 126 tall, so it ends here at y = 120.
constexpr double skyFloor = 120.0; // hidden behind the hills from here down

// One circle of the cloud; all puffs are united into a single outline.
struct Puff
{
    QPointF centre;
    double radius;
};
constexpr std::array cloudPuffs{
    Puff{{132.0, 36.0}, 10.0}, Puff{{146.0, 27.0}, 13.0}, Puff{{163.0, 29.0}, 12.0},
    Puff{{177.0, 37.0}, 9.0},  Puff{{155.0, 40.0}, 10.0},
};

// span is the full width of the bird's two wing arcs.
struct Bird
{
    QPointF centre;
    double span;
};
constexpr std::array birds{
    Bird{{96.0, 22.0}, 13.0},  Bird{{113.0, 12.0}, 11.0}, Bird{{122.0, 27.0}, 9.0},
    Bird{{258.0, 32.0}, 13.0}, Bird{{277.0, 20.0}, 10.0},
};

// --- land -----------------------------------------------------------------------------------

// A ridge seen against the sky; below it the land runs down past the bottom of the sheet.
struct Ridge
{
    // A quadratic curve from start to end, bent towards control.
    QPointF start;
    QPointF control;
    QPointF end;
};
// The front hill dips under the meadow at its right end, so it never shows a cut edge.
constexpr Ridge backHillRidge{{115.0, 102.0}, {225.0, 40.0}, {pictureWidth + bleed, 78.0}};
constexpr Ridge frontHillRidge{{-bleed, 104.0}, {60.0, 46.0}, {205.0, 122.0}};
// The meadow edge is one cubic curve, and it runs past both sides of the sheet.
constexpr std::array meadowRidge{QPointF{-bleed, 120.0}, QPointF{80.0, 102.0},
                                 QPointF{200.0, 126.0}, QPointF{pictureWidth + bleed, 108.0}};

QPainterPath ridgeLine(const Ridge& ridge)
{
    QPainterPath line(ridge.start);
    line.quadTo(ridge.control, ridge.end);
    return line;
}

QPainterPath meadowRidgeLine()
{
    QPainterPath line(meadowRidge[0]);
    line.cubicTo(meadowRidge[1], meadowRidge[2], meadowRidge[3]);
    return line;
}

// Closes the ridge curve down to y = 218, below the sheet's bottom edge, straight under its two
// end points. This gives a solid area for everything below the ridge. The ridge must be a single
// open path with at least one element.
QPainterPath landBelow(const QPainterPath& ridgeLine)
{
    QPainterPath land = ridgeLine;
    const QPointF end = ridgeLine.currentPosition();
    const QPointF start = ridgeLine.elementAt(0);
    land.lineTo(end.x(), pictureHeight + bleed);
    land.lineTo(start.x(), pictureHeight + bleed);
    land.closeSubpath();
    return land;
}

// Chooses the colours and hatch angles used in drawField.
enum class Crop
{
    Wheat,
    Ploughed,
    Young
};

struct Field
{
    // The corners are listed in order around the quadrilateral.
    std::array<QPointF, 4> corners;
    Crop crop;
};
// drawLand splits these on the first corner's x. The three fields starting beyond x = 150 lie on
// the back hill, and the two starting at or before it lie on the front hill.
constexpr std::array fields{
    Field{{QPointF{178.0, 78.0}, {222.0, 62.0}, {238.0, 88.0}, {190.0, 104.0}}, Crop::Wheat},
    Field{{QPointF{224.0, 61.0}, {265.0, 58.0}, {282.0, 84.0}, {240.0, 88.0}}, Crop::Ploughed},
    Field{{QPointF{240.0, 90.0}, {284.0, 86.0}, {306.0, 104.0}, {250.0, 112.0}}, Crop::Young},
    Field{{QPointF{8.0, 92.0}, {48.0, 74.0}, {72.0, 94.0}, {24.0, 112.0}}, Crop::Ploughed},
    Field{{QPointF{50.0, 73.0}, {90.0, 72.0}, {112.0, 92.0}, {74.0, 95.0}}, Crop::Wheat},
};

constexpr QPointF treeCrownCentre{128.0, 80.0};
constexpr double treeCrownRadius = 11.0;
// The apples all sit inside the crown: the crown circle has radius 11 around (128, 80).
constexpr std::array apples{QPointF{123.0, 76.0}, QPointF{133.0, 79.0}, QPointF{126.0, 86.0},
                            QPointF{134.0, 71.0}};

// The road's middle, from the left edge towards the hills; it narrows as it goes away.
constexpr std::array roadMiddle{QPointF{-bleed, 146.0}, QPointF{60.0, 145.0},
                                QPointF{120.0, 143.0},  QPointF{158.0, 136.0},
                                QPointF{176.0, 124.0},  QPointF{184.0, 112.0}};
// The road's width shrinks linearly from 15 at its first point to 4 at its last, which gives the
// sense of distance.
constexpr double roadNearWidth = 15.0;
constexpr double roadFarWidth = 4.0;

// --- lorry ----------------------------------------------------------------------------------

constexpr QRectF cargoBox{46.0, 116.0, 50.0, 24.0};
// The cab starts at x = 98, two units right of the cargo box's right edge at 96. Its slanted front
// runs from (111, 119) down to (121, 130).
constexpr std::array cabCorners{QPointF{98.0, 119.0}, QPointF{111.0, 119.0}, QPointF{121.0, 130.0},
                                QPointF{122.0, 141.0}, QPointF{98.0, 141.0}};
constexpr std::array cabWindowCorners{QPointF{101.0, 122.0}, QPointF{110.0, 122.0},
                                      QPointF{117.0, 130.0}, QPointF{101.0, 130.0}};
// Both wheel centres are at y = 144, three units below the chassis line drawn in drawLorry.
constexpr std::array lorryWheels{QPointF{61.0, 144.0}, QPointF{108.0, 144.0}};
constexpr double wheelRadius = 6.5;
constexpr double hubRadius = 2.3;
constexpr QPointF headlightCentre{120.0, 135.0};

// --- pond -----------------------------------------------------------------------------------

constexpr QPointF pondCentre{236.0, 140.0};
constexpr double pondRadiusX = 42.0;
constexpr double pondRadiusY = 14.0;

// When bulrush is set, a brown head is drawn 78% of the way from foot to tip.
struct Reed
{
    QPointF foot;
    QPointF tip;
    bool bulrush;
};
constexpr std::array reeds{
    Reed{{197.0, 140.0}, {193.0, 120.0}, true},  Reed{{200.0, 139.0}, {200.0, 117.0}, false},
    Reed{{203.0, 141.0}, {207.0, 122.0}, true},  Reed{{272.0, 136.0}, {270.0, 117.0}, true},
    Reed{{275.0, 138.0}, {279.0, 121.0}, false},
};

constexpr QPointF duckBody{236.0, 138.0};
constexpr QPointF duckHead{247.0, 127.0};
constexpr double duckHeadRadius = 5.0;

// --- little things --------------------------------------------------------------------------

struct Butterfly
{
    // The butterfly is drawn around centre in its own rotated coordinates; size scales every part.
    QPointF centre;
    double size;
    double tiltDegrees;
    QColor wings;
    QColor spots;
};
constexpr std::array butterflies{
    Butterfly{{166.0, 88.0}, 8.5, -15.0, {240, 70, 165}, {255, 225, 60}},
    Butterfly{{22.0, 124.0}, 8.0, 12.0, {255, 140, 15}, {255, 240, 120}},
    Butterfly{{285.0, 121.0}, 7.5, -8.0, {145, 80, 230}, {255, 170, 220}},
    Butterfly{{142.0, 121.0}, 6.5, 20.0, {255, 235, 40}, {240, 60, 40}},
};

struct Flower
{
    QPointF centre;
    QColor petals;
};
constexpr std::array flowers{
    Flower{{14.0, 152.0}, {235, 40, 50}},    Flower{{30.0, 140.0}, {255, 255, 255}},
    Flower{{132.0, 152.0}, {255, 120, 190}}, Flower{{150.0, 145.0}, {235, 40, 50}},
    Flower{{172.0, 156.0}, {255, 255, 255}}, Flower{{188.0, 150.0}, {255, 225, 30}},
    Flower{{288.0, 150.0}, {235, 40, 50}},   Flower{{12.0, 176.0}, {255, 120, 190}},
    Flower{{70.0, 188.0}, {235, 40, 50}},    Flower{{120.0, 172.0}, {255, 255, 255}},
    Flower{{200.0, 190.0}, {255, 225, 30}},  Flower{{250.0, 176.0}, {255, 120, 190}},
    Flower{{280.0, 198.0}, {255, 255, 255}}, Flower{{40.0, 200.0}, {255, 225, 30}},
};
// Exactly this many tufts are planted; points that land in a forbidden place are redrawn, not
// counted.
constexpr int grassTuftCount = 70;

// --- drawing --------------------------------------------------------------------------------

QPainterPath cloudShape()
{
    // The same outline is used twice: drawSky cuts it out of the sky, and drawCloud fills it.
    QPainterPath cloud;
    for (const Puff& puff : cloudPuffs) {
        cloud = cloud.united(circle(puff.centre, puff.radius));
    }
    return cloud;
}

void drawSky(Crayon& crayon)
{
    QPainterPath sky;
    sky.addRect(-bleed, -bleed, pictureWidth + 2 * bleed, skyFloor + bleed);
    // Children leave a little white halo around the sun and the cloud rather than colour over.
    sky = sky.subtracted(circle(sunCentre, sunRadius + 3.0)).subtracted(cloudShape());
    crayon.fill(sky, palette::sky,
                {.angleDegrees = -12.0, .spacing = 3.4, .width = 2.2, .pressure = 0.6});
}

void drawSun(Crayon& crayon)
{
    // Two fills at 35° and -50° cross-hatch the sun. The first overshoots so the wax reaches the
    // rim.
    const QPainterPath sun = circle(sunCentre, sunRadius);
    crayon.fill(sun, palette::sunYellow,
                {.angleDegrees = 35.0, .spacing = 2.2, .width = 2.4, .overshoot = 1.0});
    crayon.fill(sun, palette::sunYellow, {.angleDegrees = -50.0, .spacing = 3.0, .width = 2.0});
    crayon.outline(sun, palette::sunOrange, 1.8);
    for (int ray = 0; ray < sunRayCount; ++ray) {
        // The rays are 30° apart, each nudged by the shared jitter. Every draw takes its values
        // from one Jitter in turn, so adding or moving a draw here shifts the randomness of
        // everything drawn after it.
        const double degrees = 360.0 / sunRayCount * ray + crayon.jitter().around(0.0, 5.0);
        // An arc of radius 1 that starts and ends at the same angle gives a unit vector.
        // Multiplying it by sunRayStart places the ray's start exactly 20 units from the centre.
        const QPolygonF spoke = arc(sunCentre, 1.0, 1.0, degrees, degrees);
        const QPointF direction = spoke.first() - sunCentre;
        crayon.stroke(polyline({sunCentre + direction * sunRayStart,
                                sunCentre + direction * crayon.jitter().around(sunRayEnd, 1.5)}),
                      palette::sunOrange, 1.8);
    }
    // Eyes at (35, 31) and (45, 31). The mouth is the lower part of an ellipse, from 30° to 150°.
    crayon.dot(sunCentre + QPointF(-5.0, -3.0), palette::sunFace, 2.6);
    crayon.dot(sunCentre + QPointF(5.0, -3.0), palette::sunFace, 2.6);
    crayon.stroke(arc(sunCentre + QPointF(0.0, 1.0), 7.0, 6.0, 30.0, 150.0), palette::sunFace, 1.5);
}

void drawCloud(Crayon& crayon)
{
    const QPainterPath cloud = cloudShape();
    crayon.fill(cloud, palette::cloudFill, {.angleDegrees = 10.0, .spacing = 2.5, .width = 2.0});
    crayon.outline(cloud, palette::cloudEdge, 1.6);
}

void drawBirds(Crayon& crayon)
{
    for (const Bird& bird : birds) {
        // Each wing is an arc half the span wide, centred a quarter span either side of the
        // middle, so the two arcs meet in the familiar "m". For span 13 each arc has radii 3.25
        // and 2.6.
        const double half = bird.span / 2.0;
        crayon.stroke(
            arc(bird.centre + QPointF(-half / 2.0, 0.0), half / 2.0, half / 2.5, 200.0, 340.0),
            palette::bird, 1.5);
        crayon.stroke(
            arc(bird.centre + QPointF(half / 2.0, 0.0), half / 2.0, half / 2.5, 200.0, 340.0),
            palette::bird, 1.5);
    }
}

void drawField(Crayon& crayon, const Field& field, const QPainterPath& hill)
{
    // Clipping to the hill keeps a field from sticking out above its ridge line.
    const QPainterPath patch =
        polygon({field.corners[0], field.corners[1], field.corners[2], field.corners[3]})
            .intersected(hill);
    switch (field.crop) {
    case Crop::Wheat:
        crayon.fill(patch, palette::wheat, {.angleDegrees = 80.0, .spacing = 2.3, .width = 2.2});
        crayon.fill(patch, palette::wheatEar,
                    {.angleDegrees = 95.0, .spacing = 5.0, .width = 1.0, .pressure = 0.8});
        break;
    case Crop::Ploughed:
        crayon.fill(patch, palette::ploughed, {.angleDegrees = 20.0, .spacing = 2.3, .width = 2.2});
        crayon.fill(patch, palette::furrow,
                    {.angleDegrees = 15.0, .spacing = 4.5, .width = 1.1, .pressure = 0.9});
        break;
    case Crop::Young:
        crayon.fill(patch, palette::youngCrop,
                    {.angleDegrees = -30.0, .spacing = 2.4, .width = 2.2});
        break;
    }
    // The outline uses the clipped patch, so it follows the ridge where a field is cut.
    crayon.outline(patch, palette::hillEdge, 1.2);
}

void drawTree(Crayon& crayon)
{
    // The trunk starts 3 units inside the crown's bottom (y = 88) and runs 14 units down, to y =
    // 102.
    const QPointF trunkTop = treeCrownCentre + QPointF(0.0, treeCrownRadius - 3.0);
    const QPainterPath trunk =
        polygon({trunkTop + QPointF(-2.5, 0.0), trunkTop + QPointF(2.5, 0.0),
                 trunkTop + QPointF(3.0, 14.0), trunkTop + QPointF(-3.0, 14.0)});
    crayon.fill(trunk, palette::treeTrunk, {.angleDegrees = 90.0, .spacing = 1.6, .width = 1.8});
    crayon.outline(trunk, palette::treeTrunk, 1.0);
    QPainterPath crown = circle(treeCrownCentre, treeCrownRadius)
                             .united(circle(treeCrownCentre + QPointF(-7.0, 4.0), 7.0))
                             .united(circle(treeCrownCentre + QPointF(7.0, 4.0), 7.0));
    crayon.fill(crown, palette::treeCrown,
                {.angleDegrees = 45.0, .spacing = 2.0, .width = 2.2, .overshoot = 0.8});
    crayon.outline(crown, palette::hillEdge, 1.4);
    for (const QPointF& apple : apples) {
        crayon.dot(apple, palette::apple, 3.2);
    }
}

void drawLand(Crayon& crayon)
{
    // Each layer of land hides what lies behind it, the way a child colours over it firmly.
    const QPainterPath far = landBelow(ridgeLine(backHillRidge));
    crayon.underlay(far, palette::paper);
    crayon.fill(far, palette::backHill, {.angleDegrees = 30.0, .spacing = 2.4, .width = 2.3});
    for (const Field& field : fields) {
        // Back-hill fields are drawn before the front hill, which then covers whatever of them
        // lies below its ridge.
        if (field.corners[0].x() > 150.0) {
            drawField(crayon, field, far);
        }
    }
    // The ridge line is traced after the fields so it sits over their clipped edges.
    crayon.trace(ridgeLine(backHillRidge), palette::hillEdge, 1.6);

    const QPainterPath near = landBelow(ridgeLine(frontHillRidge));
    crayon.underlay(near, palette::paper);
    crayon.fill(near, palette::frontHill, {.angleDegrees = -30.0, .spacing = 2.4, .width = 2.3});
    for (const Field& field : fields) {
        if (field.corners[0].x() <= 150.0) {
            drawField(crayon, field, near);
        }
    }
    crayon.trace(ridgeLine(frontHillRidge), palette::hillEdge, 1.6);
    // The tree comes after the front hill so it stands on top of it, and before the meadow, which
    // covers its foot if they overlap.
    drawTree(crayon);

    const QPainterPath grassland = landBelow(meadowRidgeLine());
    crayon.underlay(grassland, palette::paper);
    crayon.fill(grassland, palette::meadow, {.angleDegrees = 75.0, .spacing = 2.0, .width = 2.4});
    crayon.trace(meadowRidgeLine(), palette::hillEdge, 1.6);
}

// The centre line is offset sideways by half the local width on each side. upper is collected
// forwards and lower is prepended, so upper + lower runs out along one edge and back along the
// other as one closed outline.
QPainterPath roadShape()
{
    QPolygonF upper;
    QPolygonF lower;
    for (std::size_t i = 0; i < roadMiddle.size(); ++i) {
        // share runs from 0 to 1. The half width goes from 7.5 at the first point to 2.0 at the
        // last (i = 5).
        const double share = static_cast<double>(i) / (roadMiddle.size() - 1);
        const double halfWidth = (roadNearWidth + (roadFarWidth - roadNearWidth) * share) / 2.0;
        // Interior points take their heading from the neighbour before to the neighbour after. The
        // two ends use the single segment next to them. Consecutive points must differ, or the
        // heading has zero length.
        const QPointF before = roadMiddle[i == 0 ? 0 : i - 1];
        const QPointF after = roadMiddle[std::min(i + 1, roadMiddle.size() - 1)];
        const QLineF heading(before, after);
        const QPointF normal = QPointF(-heading.dy(), heading.dx()) / heading.length();
        upper << roadMiddle[i] - normal * halfWidth;
        lower.prepend(roadMiddle[i] + normal * halfWidth);
    }
    QPainterPath road;
    road.addPolygon(upper + lower);
    road.closeSubpath();
    return road;
}

void drawRoad(Crayon& crayon)
{
    const QPainterPath road = roadShape();
    crayon.fill(road, palette::road, {.angleDegrees = 5.0, .spacing = 2.0, .width = 2.2});
    crayon.outline(road, palette::roadEdge, 1.2);
}

void drawLorry(Crayon& crayon)
{
    QPainterPath box;
    box.addRect(cargoBox);
    const QPainterPath cab =
        polygon({cabCorners[0], cabCorners[1], cabCorners[2], cabCorners[3], cabCorners[4]});
    const QPainterPath window = polygon(
        {cabWindowCorners[0], cabWindowCorners[1], cabWindowCorners[2], cabWindowCorners[3]});
    // One hatch is shared so the box and the cab look like the same red wax.
    const Hatching redWax{.angleDegrees = 60.0, .spacing = 1.5, .width = 2.2, .overshoot = 0.6};

    crayon.fill(box, palette::lorryRed, redWax);
    // The window is cut out of the cab so its pale fill is not drawn over red.
    crayon.fill(cab.subtracted(window), palette::lorryRed, redWax);
    crayon.fill(window, palette::lorryWindow,
                {.angleDegrees = -40.0, .spacing = 1.8, .width = 2.0});
    crayon.outline(box, palette::lorryShadow, 1.5);
    crayon.outline(cab, palette::lorryShadow, 1.5);
    crayon.outline(window, palette::lorryShadow, 1.0);
    // Planks on the cargo box.
    for (double x = cargoBox.left() + 12.5; x < cargoBox.right() - 4.0; x += 12.5) {
        crayon.stroke(polyline({{x, cargoBox.top() + 3.0}, {x, cargoBox.bottom() - 3.0}}),
                      palette::lorryShadow, 1.0);
    }
    // The chassis line runs from just left of the box to the cab's lower front corner (x = 122),
    // 1.5 units below the box.
    crayon.stroke(polyline({{cargoBox.left() - 2.0, cargoBox.bottom() + 1.5},
                            {cabCorners[3].x(), cargoBox.bottom() + 1.5}}),
                  palette::tyre, 1.6);
    crayon.dot(headlightCentre, palette::headlight, 3.6);
    // The wheels are drawn after the chassis so the tyres cover it.
    for (const QPointF& hub : lorryWheels) {
        const QPainterPath wheel = circle(hub, wheelRadius);
        crayon.fill(wheel, palette::tyre, {.angleDegrees = 30.0, .spacing = 1.6, .width = 2.2});
        crayon.outline(wheel, palette::tyre, 1.4);
        crayon.dot(hub, palette::hubcap, hubRadius * 2.0);
    }
}

void drawPond(Crayon& crayon)
{
    const QPainterPath pond = ellipse(pondCentre, pondRadiusX, pondRadiusY);
    crayon.fill(pond, palette::pond, {.angleDegrees = 3.0, .spacing = 2.0, .width = 2.3});
    crayon.outline(pond, palette::pondEdge, 1.6);
    for (const Reed& reed : reeds) {
        crayon.stroke(polyline({reed.foot, reed.tip}), palette::reed, 1.4);
        if (reed.bulrush) {
            const QPointF head = reed.foot + (reed.tip - reed.foot) * 0.78;
            crayon.fill(ellipse(head, 1.8, 4.0), palette::bulrush,
                        {.angleDegrees = 90.0, .spacing = 1.2, .width = 1.6, .overshoot = 0.5});
        }
    }
}

void drawDuck(Crayon& crayon)
{
    // Unites an ellipse with a tail triangle pointing up and back.
    QPainterPath body = ellipse(duckBody, 10.0, 6.0);
    body = body.united(polygon({duckBody + QPointF(-6.0, -4.0), duckBody + QPointF(-14.0, -8.0),
                                duckBody + QPointF(-8.0, 2.0)}));
    const QPainterPath head = circle(duckHead, duckHeadRadius);
    const QPainterPath neck =
        polygon({duckHead + QPointF(-3.5, 2.0), duckHead + QPointF(3.5, 2.0),
                 duckBody + QPointF(8.0, -3.0), duckBody + QPointF(2.0, -4.0)});
    const QPainterPath duck = body.united(head).united(neck);
    const QPainterPath bill = polygon({duckHead + QPointF(3.5, -1.8), duckHead + QPointF(10.0, 0.2),
                                       duckHead + QPointF(3.5, 2.0)});
    // The paper underlay stops the pond's blue from showing through the duck.
    crayon.underlay(duck, palette::paper);
    crayon.fill(duck, palette::duckYellow,
                {.angleDegrees = 40.0, .spacing = 1.7, .width = 2.2, .overshoot = 0.5});
    crayon.outline(duck, palette::duckEdge, 1.3);
    crayon.fill(bill, palette::beak, {.angleDegrees = 0.0, .spacing = 1.2, .width = 1.6});
    crayon.outline(bill, palette::beak, 1.0);
    crayon.dot(duckHead + QPointF(1.2, -1.3), palette::eye, 2.0);
    crayon.stroke(arc(duckBody + QPointF(-1.0, -1.0), 5.5, 3.0, 10.0, 170.0), palette::duckEdge,
                  1.1);
    // The water laps at the duck.
    for (const double dx : {-12.0, 8.0}) {
        crayon.stroke(polyline({duckBody + QPointF(dx, 6.5), duckBody + QPointF(dx + 8.0, 6.5)}),
                      palette::ripple, 1.2);
    }
    crayon.stroke(polyline({pondCentre + QPointF(-30.0, -4.0), pondCentre + QPointF(-20.0, -4.0)}),
                  palette::ripple, 1.2);
    crayon.stroke(polyline({pondCentre + QPointF(-24.0, 6.0), pondCentre + QPointF(-12.0, 6.0)}),
                  palette::ripple, 1.2);
    crayon.stroke(polyline({pondCentre + QPointF(22.0, 5.0), pondCentre + QPointF(32.0, 5.0)}),
                  palette::ripple, 1.2);
}

// Crayon draws through this same painter, so the translate and rotate put every coordinate below
// in the butterfly's own frame. save and restore keep the transform from leaking into later draws.
void drawButterfly(QPainter& painter, Crayon& crayon, const Butterfly& butterfly)
{
    painter.save();
    painter.translate(butterfly.centre);
    painter.rotate(butterfly.tiltDegrees);
    const double size = butterfly.size;
    const Hatching wingWax{.angleDegrees = 50.0, .spacing = 1.4, .width = 1.8, .overshoot = 0.4};
    for (const double side : {-1.0, 1.0}) {
        const QPainterPath upperWing =
            ellipse({side * size * 0.55, -size * 0.35}, size * 0.55, size * 0.5);
        const QPainterPath lowerWing =
            ellipse({side * size * 0.4, size * 0.4}, size * 0.38, size * 0.35);
        crayon.fill(upperWing.united(lowerWing), butterfly.wings, wingWax);
        // One spot sits on each upper wing.
        crayon.dot({side * size * 0.6, -size * 0.35}, butterfly.spots, size * 0.35);
        // The antennae start at the top of the body and splay outwards and upwards.
        crayon.stroke(polyline({{0.0, -size * 0.5}, {side * size * 0.35, -size * 1.1}}),
                      palette::butterflyBody, 0.8);
    }
    crayon.stroke(polyline({{0.0, -size * 0.5}, {0.0, size * 0.6}}), palette::butterflyBody, 1.6);
    painter.restore();
}

void drawFlower(Crayon& crayon, const Flower& flower)
{
    constexpr int petalCount = 5;
    constexpr double petalDistance = 2.2;
    constexpr double petalDiameter = 2.8;
    crayon.stroke(polyline({flower.centre + QPointF(0.0, 2.0), flower.centre + QPointF(0.5, 7.0)}),
                  palette::grass, 1.0);
    for (int petal = 0; petal < petalCount; ++petal) {
        // A zero-length arc gives a unit vector. With 72° steps from -90°, the petals sit at -90°,
        // -18°, 54°, 126° and 198°, with the first straight above the centre.
        const QPointF direction = arc({0.0, 0.0}, 1.0, 1.0, 72.0 * petal - 90.0, 0.0).first();
        crayon.dot(flower.centre + direction * petalDistance, flower.petals, petalDiameter);
    }
    crayon.dot(flower.centre, palette::petalCentre, 2.2);
}

void drawGrassTufts(Crayon& crayon)
{
    // Rebuilds the same meadow area that drawLand fills.
    const QPainterPath grassland = landBelow(meadowRidgeLine());
    const QPainterPath keepClear =
        roadShape().united(ellipse(pondCentre, pondRadiusX + 4.0, pondRadiusY + 4.0));
    QPainterPath lorryArea;
    // The cargo box grown by 4 above and to the left, 32 to the right and 14 below. This covers x
    // 42 to 128 and y 112 to 154, which spans cab and wheels.
    lorryArea.addRect(cargoBox.adjusted(-4.0, -4.0, 32.0, 14.0));
    int planted = 0;
    while (planted < grassTuftCount) {
        // Candidates come from the lower strip of the sheet, x 0 to 300 and y 112 to 212.
        const QPointF foot(crayon.jitter().uniform(0.0, pictureWidth),
                           crayon.jitter().uniform(112.0, pictureHeight));
        // The check is made 5 units above the foot so the 4-unit blades end inside the meadow
        // rather than poking over its ridge.
        if (!grassland.contains(foot + QPointF(0.0, -5.0)) || keepClear.contains(foot) ||
            lorryArea.contains(foot)) {
            continue;
        }
        // Each tuft has three blades, leaning left, straight and right.
        for (const double lean : {-2.0, 0.0, 2.0}) {
            crayon.stroke(polyline({foot, foot + QPointF(lean, -4.0)}), palette::grass, 0.9);
        }
        ++planted;
    }
}

} // namespace

QImage landscape()
{
    QImage sheet(pictureWidth, pictureHeight, QImage::Format_ARGB32_Premultiplied);
    // Painter's order: each later draw covers the earlier ones. That is why sky and sun come first
    // and the small creatures last.
    sheet.fill(palette::paper);
    {
        // The painter ends with this block, before the image is converted.
        QPainter painter(&sheet);
        Jitter jitter(landscapeSeed);
        Crayon crayon(painter, jitter, landscapeHand);
        drawSky(crayon);
        drawSun(crayon);
        drawCloud(crayon);
        drawBirds(crayon);
        drawLand(crayon);
        drawGrassTufts(crayon);
        drawRoad(crayon);
        drawPond(crayon);
        drawLorry(crayon);
        drawDuck(crayon);
        for (const Flower& flower : flowers) {
            drawFlower(crayon, flower);
        }
        for (const Butterfly& butterfly : butterflies) {
            drawButterfly(painter, crayon, butterfly);
        }
    }
    // Dropping alpha loses nothing: the sheet was filled with opaque paper.
    return sheet.convertToFormat(QImage::Format_RGB888);
}

} // namespace draw
