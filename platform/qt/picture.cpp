// Bitmaps in static controls at the screen's device pixel ratio. A card
// keeps its place and size on every screen; on a 200% screen it is the
// card drawn at twice the resolution, shown 1:1 in device pixels, centred
// and clipped by the same rule as at 100%, in device pixels.
#include <QPainter>

#include <cmath>

#include "platform/qt/backend.h"

namespace fw {

namespace {

// The picture to show and how many device pixels it is drawn at.
struct Shown {
    const QImage* image;
    QSize size;
    bool smooth;
};

// On a screen of 2 or 4 device pixels per pixel, the picture at twice the
// resolution, 1:1 or each pixel as 2×2. At other ratios (1.25, 1.5, 1.75,
// 3) it is smoothly scaled to the card's place: side by side on screens,
// the card's own picture enlarged by whole pixels at 3 and by uneven ones
// at fractional ratios was blocky and uneven in stroke, scaling the larger
// one by every other pixel broke strokes apart, and this kept the 12 px
// cards readable at the cost of grey edges.
Shown pictureAt(QtBitmap& bitmap, qreal ratio)
{
    const QImage& twice = imageAtTwiceTheResolution(bitmap);
    const int whole = static_cast<int>(std::lround(ratio));
    const bool wholeRatio = std::abs(ratio - whole) < 0.001;
    if (twice.isNull()) {
        const QSize size = (QSizeF(bitmap.image.size()) * ratio).toSize();
        return {&bitmap.image, size, !wholeRatio};
    }
    if (wholeRatio && whole % 2 == 0)
        return {&twice, twice.size() * (whole / 2), false};
    return {&twice, (QSizeF(twice.size()) * (ratio / 2)).toSize(), true};
}

// Where a picture's top-left corner goes for it to share the area's centre,
// as the system's static control puts it: half the area less half the
// picture, each halved on its own, so that the odd pixel of a larger
// picture is lost at the left (or top).
QPoint centredAt(QSize area, QSize picture)
{
    return {area.width() / 2 - picture.width() / 2, area.height() / 2 - picture.height() / 2};
}

}  // namespace

void paintBitmap(QPainter& painter, const QRect& area, QtBitmap& bitmap, bool centred)
{
    const qreal ratio = painter.device()->devicePixelRatio();
    if (ratio == 1) {
        QPoint at = area.topLeft();
        // Centred at its own size; a larger picture loses equal strips.
        if (centred)
            at += centredAt(area.size(), bitmap.image.size());
        painter.drawImage(at, bitmap.image);
        return;
    }
    // The same rule in device pixels, drawn with the painter's scaling undone.
    const Shown shown = pictureAt(bitmap, ratio);
    const QSize areaPixels = (QSizeF(area.size()) * ratio).toSize();
    QPoint at = (QPointF(area.topLeft()) * ratio).toPoint();
    if (centred)
        at += centredAt(areaPixels, shown.size);
    painter.save();
    painter.scale(1 / ratio, 1 / ratio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, shown.smooth);
    if (shown.size == shown.image->size())
        painter.drawImage(at, *shown.image);
    else
        painter.drawImage(QRect(at, shown.size), *shown.image);
    painter.restore();
}

}  // namespace fw
