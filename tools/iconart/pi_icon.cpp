#include "pi_icon.h"

#include "mask.h"
#include "outline_distance.h"

#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// The outlines are drawn on a grid of this many units, the size of the
// program's own icon.
constexpr int kDesignSize = 255;
// Samples per pixel and axis: smooth inner shading, clean outline. Small
// icons take more, so that their edge pixels get their coverage right.
constexpr int kSubsamples = 4;
constexpr int kSmallIconSamples = 256;

// Measures in design units.
constexpr double kBevelWidth = 9.0;
constexpr double kRimWidth = 1.25;
constexpr double kShadowX = 7.0;
constexpr double kShadowY = 8.0;
constexpr double kFaceTopY = 42.0; // the face gradient runs over the sign's height
constexpr double kFaceBottomY = 220.0;
// Below this width in pixels a rim would fade into the face.
constexpr double kMinRimPixels = 0.5;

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

std::vector<QPainterPath> transformed(const std::vector<QPainterPath>& paths, const QTransform& transform)
{
    std::vector<QPainterPath> moved;
    for (const QPainterPath& path : paths)
        moved.push_back(transform.map(path));
    return moved;
}

// The sign's measures at one size, in pixels.
struct Measures {
    double scale;
    QPointF offset;
    double bevelWidth;
    double rimWidth;
    double faceTopY;
    double faceBottomY;
};

// Colour of the sign at one point: a flat face, a chiselled bevel lit by the
// direction its slope faces, and a dark rim that keeps the edge crisp
// against light and dark grounds alike.
Colour signColour(const OutlineDistance& outline, const Measures& m, QPointF point)
{
    const Colour face =
        mix(kFaceTop, kFaceBottom, std::clamp((point.y() - m.faceTopY) / (m.faceBottomY - m.faceTopY), 0.0, 1.0));
    const NearestOutline nearest = outline.at(point);
    if (nearest.distance < m.rimWidth)
        return kRim;
    if (nearest.distance >= m.bevelWidth)
        return face;
    // The bevel slopes down towards the outline, so it faces that way.
    const double facing = nearest.direction.x() * kLightX + nearest.direction.y() * kLightY;
    return facing >= 0 ? mix(face, kHighlight, facing) : mix(face, kShade, -facing);
}

std::uint8_t channel(double sum, int count) { return static_cast<std::uint8_t>(std::lround(std::clamp(sum / count, 0.0, 255.0))); }

int subsamplesFor(int size) { return std::max(kSubsamples, kSmallIconSamples / size); }

QTransform placement(const Measures& m) { return QTransform::fromTranslate(m.offset.x(), m.offset.y()).scale(m.scale, m.scale); }

// Pixels the sign covers only in part.
int partlyCoveredPixels(const Mask& sign, int size, int subsamples)
{
    int partly = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int covered = 0;
            for (int sy = y * subsamples; sy < (y + 1) * subsamples; ++sy)
                for (int sx = x * subsamples; sx < (x + 1) * subsamples; ++sx)
                    covered += sign.at(sx, sy);
            partly += covered > 0 && covered < subsamples * subsamples;
        }
    return partly;
}

// A scaled-down outline seldom meets the pixel grid, which blurs the straight
// edges of a small icon. Of the shifts by quarter pixels, the one with the
// fewest partly covered pixels puts the most edges on pixel boundaries.
QPointF sharpestOffset(int size, double scale)
{
    const int subsamples = subsamplesFor(size);
    QPointF best(0, 0);
    int fewest = size * size + 1;
    for (int dy = 0; dy < 4; ++dy)
        for (int dx = 0; dx < 4; ++dx) {
            const QPointF offset(dx / 4.0, dy / 4.0);
            const QTransform transform = QTransform::fromTranslate(offset.x(), offset.y()).scale(scale, scale);
            const int partly = partlyCoveredPixels(
                rasteriseMask(transformed(piStrokes(), transform), size * subsamples, subsamples), size, subsamples);
            if (partly < fewest) {
                fewest = partly;
                best = offset;
            }
        }
    return best;
}

Measures measuresFor(int size, IconEdges edges)
{
    Measures m{};
    m.scale = static_cast<double>(size) / kDesignSize;
    m.offset = edges == IconEdges::Smooth ? sharpestOffset(size, m.scale) : QPointF(0, 0);
    m.bevelWidth = kBevelWidth * m.scale;
    m.rimWidth = std::max(kRimWidth * m.scale, kMinRimPixels);
    m.faceTopY = kFaceTopY * m.scale + m.offset.y();
    m.faceBottomY = kFaceBottomY * m.scale + m.offset.y();
    return m;
}

} // namespace

QImage piIcon(int size, IconEdges edges)
{
    const Measures m = measuresFor(size, edges);
    const int subsamples = subsamplesFor(size);
    const int grid = size * subsamples;
    const std::vector<QPainterPath> strokes = transformed(piStrokes(), placement(m));
    // The shadow moves by whole pixels, so that it is as sharp as the sign.
    const QTransform shadowShift = QTransform::fromTranslate(std::max(1.0, std::round(kShadowX * m.scale)),
                                                             std::max(1.0, std::round(kShadowY * m.scale)));
    const Mask sign = rasteriseMask(strokes, grid, subsamples);
    const Mask shadow = rasteriseMask(transformed(strokes, shadowShift), grid, subsamples);
    const OutlineDistance outline(strokes);

    // Each pixel takes the mean colour of its covered part. Binary edges make
    // it opaque when at least half of it is covered; smooth edges give it the
    // covered part as its alpha.
    const int samples = subsamples * subsamples;
    QImage icon(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        auto* line = reinterpret_cast<QRgb*>(icon.scanLine(y));
        for (int x = 0; x < size; ++x) {
            Colour sum{0, 0, 0};
            int covered = 0;
            for (int sy = y * subsamples; sy < (y + 1) * subsamples; ++sy)
                for (int sx = x * subsamples; sx < (x + 1) * subsamples; ++sx) {
                    Colour c;
                    if (sign.at(sx, sy))
                        c = signColour(outline, m, QPointF((sx + 0.5) / subsamples, (sy + 0.5) / subsamples));
                    else if (shadow.at(sx, sy))
                        c = kShadow;
                    else
                        continue;
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                    ++covered;
                }
            const int alpha = edges == IconEdges::Smooth ? static_cast<int>(std::lround(255.0 * covered / samples))
                              : covered * 2 >= samples   ? 255
                                                         : 0;
            line[x] = alpha == 0 ? qRgba(0, 0, 0, 0)
                                 : qRgba(channel(sum.r, covered), channel(sum.g, covered), channel(sum.b, covered), alpha);
        }
    }
    return icon;
}
