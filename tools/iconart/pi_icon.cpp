#include "pi_icon.h"

#include "mask.h"
#include "outline_distance.h"

#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kIconSize = 255;
constexpr int kSubsamples = 4; // per pixel and axis: smooth inner shading, clean outline

// Measures in icon pixels.
constexpr double kBevelWidth = 9.0;
constexpr double kRimWidth = 1.25;
constexpr double kShadowX = 7.0;
constexpr double kShadowY = 8.0;
constexpr double kFaceTopY = 42.0; // the face gradient runs over the sign's height
constexpr double kFaceBottomY = 220.0;

struct Colour {
    double r, g, b;
};
constexpr Colour kFaceTop{255, 170, 52};
constexpr Colour kFaceBottom{240, 112, 14};
constexpr Colour kHighlight{255, 238, 180};
constexpr Colour kShade{172, 64, 6};
constexpr Colour kRim{104, 42, 6};
constexpr Colour kShadow{72, 38, 12};

// Light from the upper left, as a unit vector pointing towards it.
constexpr double kLightX = -0.6;
constexpr double kLightY = -0.8;

Colour mix(Colour a, Colour b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The sign as three strokes, each a closed outline in icon pixels (y down).
// The legs start inside the bar so the strokes join without a seam.
QPainterPath topBar()
{
    QPainterPath bar;
    bar.moveTo(18, 104);                       // tip of the swash at the left
    bar.cubicTo(24, 70, 48, 46, 92, 46);       // upper edge rising out of the swash
    bar.lineTo(216, 42);                       // top edge, climbing a little to the right
    bar.cubicTo(226, 42, 232, 48, 232, 58);    // rounded right end
    bar.lineTo(232, 70);
    bar.cubicTo(232, 79, 226, 84, 216, 84);
    bar.lineTo(96, 86);                        // underside
    bar.cubicTo(66, 86, 46, 96, 34, 112);      // under the swash
    bar.cubicTo(28, 118, 16, 116, 18, 104);    // round off the tip
    bar.closeSubpath();
    return bar;
}

QPainterPath leftLeg()
{
    QPainterPath leg;
    leg.moveTo(76, 70);
    leg.lineTo(118, 70);
    leg.cubicTo(116, 130, 108, 178, 88, 210);  // outer edge sweeping down and left
    leg.cubicTo(80, 222, 60, 224, 54, 212);    // rounded foot
    leg.cubicTo(50, 204, 56, 196, 60, 186);
    leg.cubicTo(74, 150, 78, 120, 76, 70);     // inner edge back up
    leg.closeSubpath();
    return leg;
}

QPainterPath rightLeg()
{
    QPainterPath leg;
    leg.moveTo(150, 70);
    leg.lineTo(190, 70);
    leg.lineTo(190, 168);
    leg.cubicTo(190, 184, 196, 190, 204, 190); // inside of the tail
    leg.cubicTo(212, 190, 216, 184, 220, 176); // up to the tail's tip
    leg.cubicTo(228, 172, 236, 180, 232, 190); // round off the tip
    leg.cubicTo(226, 208, 212, 220, 192, 220); // underside of the tail
    leg.cubicTo(166, 220, 150, 204, 150, 176); // outer curve back up
    leg.closeSubpath();
    return leg;
}

std::vector<QPainterPath> piStrokes() { return {topBar(), leftLeg(), rightLeg()}; }

std::vector<QPainterPath> shifted(const std::vector<QPainterPath>& paths, double dx, double dy)
{
    std::vector<QPainterPath> moved;
    for (const QPainterPath& path : paths)
        moved.push_back(QTransform::fromTranslate(dx, dy).map(path));
    return moved;
}

// Colour of the sign at one point: a flat face, a chiselled bevel lit by the
// direction its slope faces, and a dark rim that keeps the edge crisp
// against light and dark grounds alike.
Colour signColour(const OutlineDistance& outline, QPointF point)
{
    const Colour face = mix(kFaceTop, kFaceBottom, std::clamp((point.y() - kFaceTopY) / (kFaceBottomY - kFaceTopY), 0.0, 1.0));
    const NearestOutline nearest = outline.at(point);
    if (nearest.distance < kRimWidth)
        return kRim;
    if (nearest.distance >= kBevelWidth)
        return face;
    // The bevel slopes down towards the outline, so it faces that way.
    const double facing = nearest.direction.x() * kLightX + nearest.direction.y() * kLightY;
    return facing >= 0 ? mix(face, kHighlight, facing) : mix(face, kShade, -facing);
}

std::uint8_t channel(double sum, int count) { return static_cast<std::uint8_t>(std::lround(std::clamp(sum / count, 0.0, 255.0))); }

} // namespace

QImage piIcon()
{
    constexpr int grid = kIconSize * kSubsamples;
    const Mask sign = rasteriseMask(piStrokes(), grid, kSubsamples);
    const Mask shadow = rasteriseMask(shifted(piStrokes(), kShadowX, kShadowY), grid, kSubsamples);
    const OutlineDistance outline(piStrokes());

    // Each pixel is opaque when at least half of it is covered, in the mean
    // colour of the covered part: the alpha stays binary, the colours smooth.
    QImage icon(kIconSize, kIconSize, QImage::Format_ARGB32);
    for (int y = 0; y < kIconSize; ++y) {
        auto* line = reinterpret_cast<QRgb*>(icon.scanLine(y));
        for (int x = 0; x < kIconSize; ++x) {
            Colour sum{0, 0, 0};
            int covered = 0;
            for (int sy = y * kSubsamples; sy < (y + 1) * kSubsamples; ++sy)
                for (int sx = x * kSubsamples; sx < (x + 1) * kSubsamples; ++sx) {
                    Colour c;
                    if (sign.at(sx, sy))
                        c = signColour(outline, QPointF((sx + 0.5) / kSubsamples, (sy + 0.5) / kSubsamples));
                    else if (shadow.at(sx, sy))
                        c = kShadow;
                    else
                        continue;
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                    ++covered;
                }
            line[x] = covered * 2 >= kSubsamples * kSubsamples
                          ? qRgba(channel(sum.r, covered), channel(sum.g, covered), channel(sum.b, covered), 255)
                          : qRgba(0, 0, 0, 0);
        }
    }
    return icon;
}
