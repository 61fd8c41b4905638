#include "intended_joins.h"

#include <algorithm>
#include <cmath>

namespace cardraster {
namespace {

using DesignShape = IntendedJoins::DesignShape;

DesignShape glyphShape(const PlacedGlyph& g, const NativeFont& f, GlyphRenderer& glyphs, int scale) {
    const OutlineBox& o = glyphs.glyph(g.font, g.glyph).outline;
    // Fake bold strokes the outline, half its width on either side.
    const double bold = f.embolden * f.sizeBp / 100.0 * scale / 2;
    return {g.x + o.xMin - bold, g.y - o.yMax - bold, g.x + o.xMax + bold, g.y - o.yMin + bold};
}

DesignShape ruleShape(const PlacedRule& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }

DesignShape lineShape(const PlacedLine& l, int scale) {
    // The pen's top-left corner follows the line.
    const double half = scale / 2.0;
    return {l.x1 + half, l.y1 + half, l.x2 + half, l.y2 + half, half, true};
}

double pointToBox(double x, double y, const DesignShape& box) {
    const double dx = std::max({box.x1 - x, 0.0, x - box.x2}), dy = std::max({box.y1 - y, 0.0, y - box.y2});
    return std::hypot(dx, dy);
}

double pointToSegment(double x, double y, const DesignShape& s) {
    const double vx = s.x2 - s.x1, vy = s.y2 - s.y1, length2 = vx * vx + vy * vy;
    const double t = length2 > 0 ? std::clamp(((x - s.x1) * vx + (y - s.y1) * vy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(x - (s.x1 + t * vx), y - (s.y1 + t * vy));
}

// Whether segments p and q cross or touch.
bool cross(double px1, double py1, double px2, double py2, double qx1, double qy1, double qx2, double qy2) {
    const auto side = [](double ax, double ay, double bx, double by, double cx, double cy) {
        const double v = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
        return (v > 0) - (v < 0);
    };
    return side(px1, py1, px2, py2, qx1, qy1) * side(px1, py1, px2, py2, qx2, qy2) <= 0 &&
           side(qx1, qy1, qx2, qy2, px1, py1) * side(qx1, qy1, qx2, qy2, px2, py2) <= 0;
}

double segmentToSegment(const DesignShape& p, const DesignShape& q) {
    if (cross(p.x1, p.y1, p.x2, p.y2, q.x1, q.y1, q.x2, q.y2)) return 0;
    return std::min({pointToSegment(p.x1, p.y1, q), pointToSegment(p.x2, p.y2, q), pointToSegment(q.x1, q.y1, p),
                     pointToSegment(q.x2, q.y2, p)});
}

double segmentToBox(const DesignShape& s, const DesignShape& box) {
    if (pointToBox(s.x1, s.y1, box) == 0 || pointToBox(s.x2, s.y2, box) == 0) return 0;
    double d = std::min(pointToBox(s.x1, s.y1, box), pointToBox(s.x2, s.y2, box));
    const double xs[] = {box.x1, box.x2, box.x2, box.x1}, ys[] = {box.y1, box.y1, box.y2, box.y2};
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        if (cross(s.x1, s.y1, s.x2, s.y2, xs[i], ys[i], xs[j], ys[j])) return 0;
        d = std::min(d, pointToSegment(xs[i], ys[i], s));
    }
    return d;
}

// White between two marks in the design, 0 or less where they overlap.
double shapeGap(const DesignShape& p, const DesignShape& q) {
    if (p.isLine && q.isLine) return segmentToSegment(p, q) - p.halfWidth - q.halfWidth;
    if (p.isLine) return segmentToBox(p, q) - p.halfWidth;
    if (q.isLine) return segmentToBox(q, p) - q.halfWidth;
    return std::max({q.x1 - p.x2, p.x1 - q.x2, q.y1 - p.y2, p.y1 - q.y2});
}

size_t root(std::vector<size_t>& parent, size_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
}

} // namespace

IntendedJoins::IntendedJoins(const Page& page, const std::vector<NativeFont>& fonts, GlyphRenderer& glyphs, int scale)
    : page_(page), tolerance_(kMeetTolerance * scale) {
    for (const PlacedGlyph& g : page.glyphs) shapes_.push_back(glyphShape(g, fonts[g.font], glyphs, scale));
    for (const PlacedRule& r : page.rules) shapes_.push_back(ruleShape(r));
    for (const PlacedLine& l : page.lines) shapes_.push_back(lineShape(l, scale));
    // Marks that meet, each meeting the next, make one sign: TeX builds a
    // large delimiter, brace or arrow from pieces, each overlapping the
    // next, so the first and the third may touch on the grid too.
    const size_t n = shapes_.size();
    sign_.resize(n);
    for (size_t i = 0; i < n; ++i) sign_[i] = i;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (meet(i, j)) sign_[root(sign_, i)] = root(sign_, j);
    for (size_t i = 0; i < n; ++i) sign_[i] = root(sign_, i);
}

size_t IntendedJoins::slot(PageItem item) const {
    switch (item.kind) {
    case PageItem::Kind::Glyph: return item.index;
    case PageItem::Kind::Rule: return page_.glyphs.size() + item.index;
    case PageItem::Kind::Line: return page_.glyphs.size() + page_.rules.size() + item.index;
    }
    return 0;
}

double IntendedJoins::gap(size_t a, size_t b) const { return shapeGap(shapes_[a], shapes_[b]); }

bool IntendedJoins::meet(size_t a, size_t b) const { return gap(a, b) <= tolerance_; }

double IntendedJoins::designGap(PageItem a, PageItem b) const { return gap(slot(a), slot(b)); }

bool IntendedJoins::allow(PageItem a, PageItem b) const {
    // Marks that meet in the typeset design, or through a chain of marks
    // that meet, are one sign built of pieces: a radical and its bar, the
    // pieces of a stacked delimiter or an arrow, rules of one
    // construction, the second radical and bar that make a bold one
    // heavier, sketch lines meeting at a corner. Glyph boxes stand for
    // glyph outlines, so a glyph tucked into another's box counts as
    // meeting it too.
    if (sign_[slot(a)] == sign_[slot(b)]) return true;
    // Fake bold needs no entry: it widens a glyph's own ink, which is
    // never another mark's. Nor does the edge of a page that bleeds: what
    // runs off it is cut, and what is left is judged as anywhere else.
    return false;
}

} // namespace cardraster
