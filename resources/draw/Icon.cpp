// The program's icon: a school slate in a bright frame with the four operations chalked on
// it. Drawn in a 256-unit square and scaled, with the same seed at every size, so all sizes
// show the very same strokes.
#include "Crayon.h"
#include "Pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace draw {

namespace {

constexpr double designSize = 256.0;
constexpr std::uint32_t iconSeed = 42;

constexpr CrayonHand iconHand{.wobble = 2.5,
                              .stepLength = 10.0,
                              .passes = 2,
                              .pressure = 0.95,
                              .grainHoles = 0.04,
                              .waxFloor = 0.9};

namespace palette {
constexpr QColor frame{255, 150, 25};
constexpr QColor frameLight{255, 195, 70};
constexpr QColor frameEdge{125, 55, 15};
constexpr QColor slate{30, 100, 75};
constexpr QColor slateDust{50, 125, 95};
constexpr QColor plusChalk{255, 228, 50};
constexpr QColor minusChalk{85, 210, 255};
constexpr QColor timesChalk{255, 105, 175};
constexpr QColor divideChalk{250, 250, 250};
} // namespace palette

// The badge fills the design square except a 2-unit margin on each side, running from 2 to 254.
constexpr QRectF badge{2.0, 2.0, 252.0, 252.0};
constexpr double badgeCornerRadius = 46.0;
// The slate runs from 36 to 220 and is centred on 128; the four symbol centres sit 42 units either
// side of that centre, at 86 and 170.
constexpr QRectF slateArea{36.0, 36.0, 184.0, 184.0};
constexpr double slateCornerRadius = 24.0;
constexpr double badgeEdgeWidth = 12.0;

constexpr double chalkWidth = 21.0;
constexpr double armLength = 24.0; // from a symbol's centre to the end of a stroke
constexpr double colonDotDiameter = 23.0;
constexpr double colonDotDistance = 18.0;
constexpr QPointF plusCentre{86.0, 86.0};
constexpr QPointF minusCentre{170.0, 86.0};
constexpr QPointF timesCentre{86.0, 170.0};
constexpr QPointF divideCentre{170.0, 170.0};

// The 16-colour version's palette: the drawing's own colours, shades between those that meet
// (so antialiased edges keep their softness) and a fully transparent entry for the corners.
constexpr std::array paletteColours{palette::frame,      palette::frameLight, palette::frameEdge,
                                    palette::slate,      palette::plusChalk,  palette::minusChalk,
                                    palette::timesChalk, palette::divideChalk};
// A blend of two drawing colours where they meet; shareOfFirst is the weight given to first, and
// the rest goes to second.
struct Meeting
{
    QColor first;
    QColor second;
    double shareOfFirst = 0.5;
};
// Eight drawing colours, seven blends and the transparent entry give exactly 16 colour-table
// entries; slateDust has no entry of its own, so its pixels map to the nearest one.
constexpr std::array paletteMeetings{
    Meeting{palette::plusChalk, palette::slate},
    Meeting{palette::minusChalk, palette::slate},
    Meeting{palette::timesChalk, palette::slate},
    Meeting{palette::divideChalk, palette::slate},
    // The colon's small dots are mostly edge; a faint shade keeps them from picking up blue.
    Meeting{palette::divideChalk, palette::slate, 0.25},
    Meeting{palette::frame, palette::frameEdge},
    Meeting{palette::frameEdge, palette::slate},
};
// Pixels with alpha below 128 become fully transparent index 0; everything else is snapped to an
// opaque entry.
constexpr int opaqueAlphaThreshold = 128;

QPainterPath roundedRect(const QRectF& area, double radius)
{
    QPainterPath path;
    path.addRoundedRect(area, radius, radius);
    return path;
}

void drawBadge(Crayon& crayon)
{
    // The dark rim is the badge's outermost edge; inset by half its width and the hand's
    // wobble so no wax strays off the icon.
    const double inset = badgeEdgeWidth / 2.0 + iconHand.wobble;
    // With wobble 2.5 the inset is 6 + 2.5 = 8.5, so the rim spans 10.5 to 245.5 with corner
    // radius 46 - 8.5 = 37.5.
    const QPainterPath rim =
        roundedRect(badge.adjusted(inset, inset, -inset, -inset), badgeCornerRadius - inset);
    const QPainterPath inner = roundedRect(slateArea, slateCornerRadius);
    // The order matters: frame colour, diagonal hatch on the ring outside the slate, then the dark
    // rim; the slate underlay and its hatch come after, covering any frame wax that strayed
    // inward, and the slate's own edge is drawn last on top.
    crayon.underlay(rim, palette::frame);
    crayon.fill(rim.subtracted(inner), palette::frameLight,
                {.angleDegrees = 45.0, .spacing = 18.0, .width = 7.0, .pressure = 0.6});
    crayon.outline(rim, palette::frameEdge, badgeEdgeWidth);
    crayon.underlay(inner, palette::slate);
    crayon.fill(inner, palette::slateDust,
                {.angleDegrees = -30.0, .spacing = 26.0, .width = 6.0, .pressure = 0.35});
    crayon.outline(inner, palette::frameEdge, 6.0);
}

void drawOperations(Crayon& crayon)
{
    crayon.stroke(
        polyline({plusCentre + QPointF(-armLength, 0.0), plusCentre + QPointF(armLength, 0.0)}),
        palette::plusChalk, chalkWidth);
    crayon.stroke(
        polyline({plusCentre + QPointF(0.0, -armLength), plusCentre + QPointF(0.0, armLength)}),
        palette::plusChalk, chalkWidth);

    crayon.stroke(
        polyline({minusCentre + QPointF(-armLength, 0.0), minusCentre + QPointF(armLength, 0.0)}),
        palette::minusChalk, chalkWidth);

    // Scaling by 0.8 makes each diagonal arm reach 19.2 × √2 ≈ 27 units from the centre, close to
    // the plus's 24.
    const double diagonal = armLength * 0.8;
    crayon.stroke(polyline({timesCentre + QPointF(-diagonal, -diagonal),
                            timesCentre + QPointF(diagonal, diagonal)}),
                  palette::timesChalk, chalkWidth);
    crayon.stroke(polyline({timesCentre + QPointF(diagonal, -diagonal),
                            timesCentre + QPointF(-diagonal, diagonal)}),
                  palette::timesChalk, chalkWidth);

    // Places the two colon dots at y = 152 and y = 188, one above and one below the symbol centre.
    for (const double side : {-1.0, 1.0}) {
        crayon.dot(divideCentre + QPointF(0.0, side * colonDotDistance), palette::divideChalk,
                   colonDotDiameter);
    }
}

// Each channel is blended separately and rounded. For example, the faint colon shade gives red
// 0.25 × 250 + 0.75 × 30 = 85 and green 62.5 + 75 = 137.5, which rounds to 138.
QColor mixture(const Meeting& meeting)
{
    const auto mix = [&](int first, int second) {
        return static_cast<int>(
            std::lround(first * meeting.shareOfFirst + second * (1.0 - meeting.shareOfFirst)));
    };
    return QColor(mix(meeting.first.red(), meeting.second.red()),
                  mix(meeting.first.green(), meeting.second.green()),
                  mix(meeting.first.blue(), meeting.second.blue()));
}

// Alpha is ignored; the caller passes straight (non-premultiplied) pixels, so the channels compare
// directly with the palette colours.
int squaredDistance(QRgb pixel, const QColor& colour)
{
    const int red = qRed(pixel) - colour.red();
    const int green = qGreen(pixel) - colour.green();
    const int blue = qBlue(pixel) - colour.blue();
    return red * red + green * green + blue * blue;
}

} // namespace

QImage icon(int sizePixels)
{
    // The image is painted premultiplied, then converted to plain ARGB32 on return so callers,
    // including icon16Colours, read straight channel values.
    QImage sheet(sizePixels, sizePixels, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    {
        // The painter lives only in this block, so painting has finished before the image is
        // converted.
        QPainter painter(&sheet);
        // Maps the 256-unit design onto the requested size; for 32 pixels the scale is 0.125.
        painter.scale(sizePixels / designSize, sizePixels / designSize);
        Jitter jitter(iconSeed);
        Crayon crayon(painter, jitter, iconHand);
        drawBadge(crayon);
        drawOperations(crayon);
    }
    return sheet.convertToFormat(QImage::Format_ARGB32);
}

QImage icon16Colours(int sizePixels)
{
    // The order of opaque fixes the colour indices: entry i becomes table index i + 1, after the
    // transparent entry.
    std::vector<QColor> opaque(paletteColours.begin(), paletteColours.end());
    for (const Meeting& meeting : paletteMeetings) {
        opaque.push_back(mixture(meeting));
    }
    const QImage fullColour = icon(sizePixels);
    QImage indexed(sizePixels, sizePixels, QImage::Format_Indexed8);
    // Index 0 is reserved for transparency.
    QList<QRgb> colourTable{qRgba(0, 0, 0, 0)};
    for (const QColor& colour : opaque) {
        colourTable << colour.rgb();
    }
    indexed.setColorTable(colourTable);
    for (int y = 0; y < sizePixels; ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(fullColour.constScanLine(y));
        uchar* target = indexed.scanLine(y);
        for (int x = 0; x < sizePixels; ++x) {
            if (qAlpha(source[x]) < opaqueAlphaThreshold) {
                target[x] = 0;
                continue;
            }
            // This is a linear nearest-colour search. On a tie, min_element keeps the earliest
            // entry, so plain drawing colours win over blends.
            const auto nearest = std::min_element(
                opaque.begin(), opaque.end(), [&](const QColor& left, const QColor& right) {
                    return squaredDistance(source[x], left) < squaredDistance(source[x], right);
                });
            // The +1 skips the transparent entry at index 0.
            target[x] = static_cast<uchar>(1 + (nearest - opaque.begin()));
        }
    }
    return indexed;
}

} // namespace draw
