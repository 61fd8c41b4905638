// Distance from a point to a shape's outline, and the way to the nearest
// outline point: the slope direction of a bevel that follows the outline.
#pragma once

#include <QLineF>
#include <QPainterPath>
#include <QPointF>

#include <vector>

struct NearestOutline {
    double distance;
    QPointF direction; // unit vector towards the nearest outline point
};

class OutlineDistance {
public:
    // The outline of the union of `paths`, flattened to line segments.
    explicit OutlineDistance(const std::vector<QPainterPath>& paths);

    NearestOutline at(QPointF point) const;

private:
    std::vector<QLineF> segments_;
};
