/*
 * Paints the paths in white on a transparent canvas, then turns each pixel's alpha into a 0 or 1
 * cell, row by row from the top.
 */
#include "mask.h"

#include <QImage>
#include <QPainter>

Mask rasteriseMask(const std::vector<QPainterPath>& paths, int size, double scale)
{
    QImage canvas(size, size, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    {
        // The inner block ends the painter before the canvas is read below.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.scale(scale, scale);
        for (const QPainterPath& path : paths)
            painter.fillPath(path, Qt::white);
    }
    Mask mask;
    mask.size = size;
    mask.inside.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    for (int y = 0; y < size; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < size; ++x)
            mask.inside.push_back(qAlpha(line[x]) != 0 ? 1 : 0);
    }
    return mask;
}
