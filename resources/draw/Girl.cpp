// The girl who keeps the child company. She stands on the same pure yellow as the window
// behind her, so the picture's edges vanish into it; the main window shows only her head and
// shoulders (the top-left 81 x 57), the whole of her appears in a second window.
#include "Crayon.h"
#include "Pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cstdint>

namespace draw {

namespace {

// The whole sheet in pixels. Everything below is placed in these coordinates, with no scaling.
constexpr int pictureWidth = 86;
constexpr int pictureHeight = 117;
// A fixed seed makes the picture come out the same on every run.
constexpr std::uint32_t girlSeed = 2015;

// With grainHoles 0.12, about one grain pixel in eight gets between 0.15 and 0.75 of the wax, and
// the rest get between 0.75 and full.
constexpr CrayonHand girlHand{.wobble = 0.45,
                              .stepLength = 3.0,
                              .passes = 2,
                              .pressure = 0.85,
                              .grainHoles = 0.12,
                              .waxFloor = 0.75};

namespace palette {
constexpr QColor hair{35, 30, 40};
// The hair is a dark underlay hatched and outlined in pure black. The colour names hairEdge and
// the others end in Edge are used for the hatching as well as for edges.
constexpr QColor hairEdge{0, 0, 0};
constexpr QColor curl{100, 95, 115}; // the sheen that shows the curls on black hair
constexpr QColor skin{255, 205, 165};
constexpr QColor skinUnder{255, 222, 195};
constexpr QColor skinEdge{205, 125, 85};
constexpr QColor cheek{255, 125, 140};
constexpr QColor eye{15, 15, 20};
constexpr QColor eyeGlint{255, 255, 255};
constexpr QColor mouth{210, 35, 55};
constexpr QColor dress{245, 95, 170};
constexpr QColor dressUnder{255, 190, 220};
constexpr QColor dressEdge{190, 40, 120};
constexpr QColor collar{255, 255, 255};
constexpr QColor polkaDot{255, 240, 250};
constexpr QColor bow{225, 30, 120};
constexpr QColor shoe{200, 25, 40};
} // namespace palette

// The sheet's centre would be 43.
constexpr double middle = 40.0; // her axis, a little left so her hands stay clear of the cut

constexpr QPointF faceCentre{middle, 28.0};
constexpr double faceRadiusX = 13.0;
constexpr double faceRadiusY = 13.5;

// The curly mop: curls around the crown and falling past the ears to the shoulders.
struct Curl
{
    QPointF centre;
    double radius;
};
// Eleven circles ring the face and hang down to y 48.3 (44 plus 4.3), past the ears towards the
// shoulders.
constexpr std::array hairCurls{
    Curl{{23.5, 28.0}, 5.5}, Curl{{25.5, 19.0}, 5.5}, Curl{{31.5, 12.5}, 5.5},
    Curl{{40.0, 10.0}, 5.5}, Curl{{48.5, 12.5}, 5.5}, Curl{{54.5, 19.0}, 5.5},
    Curl{{56.5, 28.0}, 5.5}, Curl{{23.0, 36.5}, 5.0}, Curl{{57.0, 36.5}, 5.0},
    Curl{{24.0, 44.0}, 4.3}, Curl{{56.0, 44.0}, 4.3},
};
constexpr std::array fringeCurls{
    Curl{{32.0, 17.5}, 3.8},
    Curl{{38.5, 15.5}, 4.0},
    Curl{{45.0, 16.0}, 3.8},
    Curl{{50.5, 19.0}, 3.2},
};

constexpr QPointF bowKnot{54.0, 9.0};
constexpr double bowHalfWidth = 6.0;
constexpr double bowHalfHeight = 4.5;

constexpr std::array eyes{QPointF{middle - 5.0, 29.5}, QPointF{middle + 5.0, 29.5}};
constexpr std::array cheeks{QPointF{middle - 8.0, 34.0}, QPointF{middle + 8.0, 34.0}};
constexpr QPointF noseTip{middle, 31.5};
constexpr QPointF smileCentre{middle, 33.5};

constexpr double neckTop = 40.0;
constexpr double shoulderLine = 46.0;
constexpr double hemLine = 96.0;
constexpr std::array sleeves{QPointF{middle - 13.5, 50.0}, QPointF{middle + 13.5, 50.0}};
constexpr double sleeveRadius = 6.0;

struct Limb
{
    QPointF from;
    QPointF to;
};
constexpr std::array arms{Limb{{middle - 16.0, 54.0}, {middle - 24.0, 75.0}},
                          Limb{{middle + 16.0, 54.0}, {middle + 24.0, 75.0}}};
constexpr std::array legs{Limb{{middle - 7.0, hemLine - 1.0}, {middle - 7.0, 106.0}},
                          Limb{{middle + 7.0, hemLine - 1.0}, {middle + 7.0, 106.0}}};
constexpr double limbWidth = 4.2;
constexpr double handRadius = 3.6;
constexpr std::array polkaDots{QPointF{middle - 8.0, 68.0},  QPointF{middle + 5.0, 64.0},
                               QPointF{middle - 2.0, 78.0},  QPointF{middle + 11.0, 82.0},
                               QPointF{middle - 14.0, 86.0}, QPointF{middle + 2.0, 90.0},
                               QPointF{middle - 3.0, 55.0},  QPointF{middle + 18.0, 92.0}};

// Unions the circles one by one, so overlapping curls become a single outline.
QPainterPath curls(const auto& placement)
{
    QPainterPath mop;
    for (const Curl& curl : placement) {
        mop = mop.united(circle(curl.centre, curl.radius));
    }
    return mop;
}

void drawCurlSwirls(Crayon& crayon, const auto& placement)
{
    // A loop inside each curl is what makes hair curly rather than merely dark.
    for (const Curl& curl : placement) {
        // A random start sets where each swirl's 60-degree gap falls, which takes one draw per
        // curl.
        const double start = crayon.jitter().uniform(0.0, 360.0);
        crayon.stroke(arc(curl.centre, curl.radius * 0.55, curl.radius * 0.5, start, start + 300.0),
                      palette::curl, 0.9);
    }
}

void drawHair(Crayon& crayon)
{
    // The ellipse sits 2 units above the face and is larger than it, filling the gaps between
    // curls behind the head. The face is drawn later, over it.
    QPainterPath mop =
        curls(hairCurls).united(ellipse(faceCentre + QPointF(0.0, -2.0), 15.0, 16.0));
    crayon.underlay(mop, palette::hair);
    crayon.fill(mop, palette::hairEdge, {.angleDegrees = 60.0, .spacing = 1.6, .width = 1.6});
    crayon.outline(mop, palette::hairEdge, 1.2);
    drawCurlSwirls(crayon, hairCurls);
}

void drawBow(Crayon& crayon)
{
    QPainterPath loops;
    for (const double side : {-1.0, 1.0}) {
        // Two triangles share the knot as their inner corner, one pointing left and one right.
        loops =
            loops.united(polygon({bowKnot, bowKnot + QPointF(side * bowHalfWidth, -bowHalfHeight),
                                  bowKnot + QPointF(side * bowHalfWidth, bowHalfHeight)}));
    }
    crayon.fill(loops, palette::bow, {.angleDegrees = 80.0, .spacing = 1.2, .width = 1.6});
    crayon.outline(loops, palette::bow, 1.0);
    crayon.dot(bowKnot, palette::dressEdge, 3.4);
}

void drawFace(Crayon& crayon)
{
    const QPainterPath face = ellipse(faceCentre, faceRadiusX, faceRadiusY);
    crayon.underlay(face, palette::skinUnder);
    crayon.fill(face, palette::skin, {.angleDegrees = 30.0, .spacing = 1.6, .width = 1.8});
    crayon.outline(face, palette::skinEdge, 1.0);

    const QPainterPath fringe = curls(fringeCurls);
    // The fringe gets only an underlay and an outline, without hatching.
    crayon.underlay(fringe, palette::hair);
    crayon.outline(fringe, palette::hairEdge, 1.1);
    drawCurlSwirls(crayon, fringeCurls);

    for (const QPointF& cheek : cheeks) {
        crayon.dot(cheek, palette::cheek, 3.6);
    }
    for (const QPointF& eye : eyes) {
        crayon.dot(eye, palette::eye, 3.0);
        // The glint sits up and to the right of each pupil's centre.
        crayon.dot(eye + QPointF(0.6, -0.6), palette::eyeGlint, 0.9);
    }
    // On screen, angles between 0 and 180 degrees lie below the centre, so both arcs curve
    // downward, like a smile.
    crayon.stroke(arc(noseTip, 1.2, 1.0, 20.0, 160.0), palette::skinEdge, 0.8);
    crayon.stroke(arc(smileCentre, 5.2, 3.6, 15.0, 165.0), palette::mouth, 1.4);
}

void drawLimb(Crayon& crayon, const Limb& limb)
{
    // The wider edge line goes down first. The skin line over it leaves about 0.6 on each side
    // ((5.4 − 4.2) / 2), less or more as each stroke's width varies.
    crayon.stroke(polyline({limb.from, limb.to}), palette::skinEdge, limbWidth + 1.2);
    crayon.stroke(polyline({limb.from, limb.to}), palette::skin, limbWidth);
}

void drawBody(Crayon& crayon)
{
    const QPainterPath neck = polygon({{middle - 3.0, neckTop},
                                       {middle + 3.0, neckTop},
                                       {middle + 3.0, shoulderLine + 2.0},
                                       {middle - 3.0, shoulderLine + 2.0}});
    crayon.underlay(neck, palette::skin);
    crayon.outline(neck, palette::skinEdge, 0.8);

    // Arms are drawn before the dress, so the sleeve circles cover their upper ends. (24, 54) is
    // about 4.7 from the sleeve centre (26.5, 50), inside its radius of 6.
    for (const Limb& arm : arms) {
        drawLimb(crayon, arm);
        crayon.underlay(circle(arm.to, handRadius), palette::skin);
        crayon.outline(circle(arm.to, handRadius), palette::skinEdge, 0.9);
    }
    // Legs start at 95, one above the hem, so the dress covers their tops. Each shoe sits 2.5
    // below the leg's end.
    for (const Limb& leg : legs) {
        drawLimb(crayon, leg);
        const QPainterPath shoe = ellipse(leg.to + QPointF(0.0, 2.5), 4.5, 2.6);
        crayon.underlay(shoe, palette::shoe);
        crayon.outline(shoe, palette::shoe, 1.0);
    }

    QPainterPath dress(QPointF(middle - 12.0, shoulderLine));
    dress.lineTo(middle + 12.0, shoulderLine);
    // Curves out from a 24-wide shoulder line to a 54-wide hem.
    dress.quadTo(QPointF(middle + 14.0, 60.0), QPointF(middle + 27.0, hemLine));
    dress.lineTo(middle - 27.0, hemLine);
    dress.quadTo(QPointF(middle - 14.0, 60.0), QPointF(middle - 12.0, shoulderLine));
    dress.closeSubpath();
    for (const QPointF& sleeve : sleeves) {
        dress = dress.united(circle(sleeve, sleeveRadius));
    }
    crayon.underlay(dress, palette::dressUnder);
    crayon.fill(dress, palette::dress, {.angleDegrees = -60.0, .spacing = 1.5, .width = 1.9});
    // A second, lighter hatching across the first gives the dress a woven look.
    crayon.fill(dress, palette::dress,
                {.angleDegrees = 20.0, .spacing = 2.6, .width = 1.4, .pressure = 0.5});
    crayon.outline(dress, palette::dressEdge, 1.1);
    // A wavy hem, as drawn round a skirt that twirls.
    QPolygonF hem;
    // x runs from 15 to 65 in exact steps of 2.5, giving 21 points. Even-numbered points rise to
    // 92.5 and odd ones to 94, so the hem zigzags.
    for (double x = middle - 25.0; x <= middle + 25.0; x += 2.5) {
        const bool crest = static_cast<int>((x - middle + 25.0) / 2.5) % 2 == 0;
        hem << QPointF(x, hemLine - (crest ? 3.5 : 2.0));
    }
    crayon.stroke(hem, palette::dressEdge, 0.9);
    // The dots go on after the outline, so they lie over it.
    for (const QPointF& polkaDot : polkaDots) {
        crayon.dot(polkaDot, palette::polkaDot, 2.6);
    }

    const QPainterPath collar = ellipse({middle - 3.5, shoulderLine + 1.0}, 4.0, 2.6)
                                    .united(ellipse({middle + 3.5, shoulderLine + 1.0}, 4.0, 2.6));
    // The collar comes last in the body, so it sits over the dress and the neck where they meet.
    crayon.underlay(collar, palette::collar);
    crayon.outline(collar, palette::dressEdge, 0.8);
}

} // namespace

QImage girl()
{
    QImage sheet(pictureWidth, pictureHeight, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(girlGround);
    {
        // The painter lives in its own block, so it has finished with the sheet before the sheet
        // is converted.
        QPainter painter(&sheet);
        Jitter jitter(girlSeed);
        Crayon crayon(painter, jitter, girlHand);
        // The order sets both which layer covers which and the sequence of random draws. Moving a
        // call changes every stroke after it.
        drawHair(crayon);
        drawBody(crayon);
        drawFace(crayon);
        drawBow(crayon);
    }
    // The conversion drops the alpha channel.
    return sheet.convertToFormat(QImage::Format_RGB888);
}

} // namespace draw
