/*
 * Flattens the united paths into line segments once, then answers each query by scanning all of
 * them for the closest point. The cost of a query therefore grows with the number of segments.
 */
#include "outline_distance.h"

#include <QPolygonF>

#include <cmath>
#include <limits>

OutlineDistance::OutlineDistance(const std::vector<QPainterPath>& paths)
{
    // The union drops the parts of one stroke that lie inside another, so
    // where strokes join the bevel runs on around the joint.
    QPainterPath shape;
    for (const QPainterPath& path : paths)
        shape = shape.united(path);
    // Repeated points are skipped, as a segment of no length would make at() divide by zero.
    for (const QPolygonF& polygon : shape.toSubpathPolygons())
        for (qsizetype i = 0; i + 1 < polygon.size(); ++i)
            if (polygon[i] != polygon[i + 1])
                segments_.emplace_back(polygon[i], polygon[i + 1]);
}

NearestOutline OutlineDistance::at(QPointF point) const
{
    // With no segments the distance stays infinite and the direction zero.
    double best = std::numeric_limits<double>::infinity();
    QPointF nearest = point;
    for (const QLineF& segment : segments_) {
        const QPointF along = segment.p2() - segment.p1();
        // Clamping keeps the foot on the segment: t = 1.3 becomes 1, its end point.
        const double t = std::clamp(QPointF::dotProduct(point - segment.p1(), along) / QPointF::dotProduct(along, along), 0.0, 1.0);
        const QPointF foot = segment.p1() + along * t;
        const QPointF offset = foot - point;
        const double squared = QPointF::dotProduct(offset, offset);
        if (squared < best) {
            best = squared;
            nearest = foot;
        }
    }
    const double distance = std::sqrt(best);
    const QPointF direction = distance > 0 ? (nearest - point) / distance : QPointF(0, 0);
    return {distance, direction};
}
