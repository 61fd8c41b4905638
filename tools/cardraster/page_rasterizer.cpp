#include "page_rasterizer.h"

#include "fake_bold.h"
#include "glyph_placement.h"
#include "units.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace cardraster {
namespace {

struct DrawnGlyph {
    const PlacedGlyph* placed;
    const RenderedGlyph* rendered;
    const GlyphBitmap* bitmap; // as drawn: the rendered one, or widened for fake bold
    int left, top;             // canvas position of the bitmap's top-left corner
};

// Rows [first, last] of the ink run in one bitmap column that comes
// within a pixel of the rows [top, bottom).
std::optional<std::pair<int, int>> runNear(const DrawnGlyph& g, int column, int top, int bottom) {
    const GlyphBitmap& b = *g.bitmap;
    const int x = column - g.left;
    if (x < 0 || x >= b.width) return std::nullopt;
    for (int y = std::max(0, top - 1 - g.top); y < b.height && g.top + y <= bottom; ++y) {
        if (!b.at(x, y)) continue;
        int end = y;
        while (end + 1 < b.height && b.at(x, end + 1)) ++end;
        return std::make_pair(g.top + y, g.top + end);
    }
    return std::nullopt;
}

int rightmostInkColumn(const DrawnGlyph& g) {
    const GlyphBitmap& b = *g.bitmap;
    for (int x = b.width - 1; x >= 0; --x)
        for (int y = 0; y < b.height; ++y)
            if (b.at(x, y)) return g.left + x;
    return g.left - 1;
}

int leftmostInkColumn(const DrawnGlyph& g) {
    const GlyphBitmap& b = *g.bitmap;
    for (int x = 0; x < b.width; ++x)
        for (int y = 0; y < b.height; ++y)
            if (b.at(x, y)) return g.left + x;
    return g.left + b.width;
}

// A horizontal rule that continues a glyph's stroke (a radical's overbar,
// an arrow's shaft) takes that stroke's rows, so that no one-pixel step
// shows where they meet.
void drawRule(Canvas& canvas, const PlacedRule& rule, const std::vector<DrawnGlyph>& drawn, int scale) {
    int left = snap(rule.x), right = snap(rule.x + rule.width);
    int top = snap(rule.y), bottom = snap(rule.y + rule.height);
    right = std::max(right, left + scale);
    bottom = std::max(bottom, top + scale);
    if (right - left > bottom - top) {
        for (const DrawnGlyph& g : drawn) {
            const int inkRight = rightmostInkColumn(g), inkLeft = leftmostInkColumn(g);
            if (inkRight >= left - 2 * scale && inkRight <= left) {
                if (auto run = runNear(g, inkRight, top, bottom)) {
                    top = run->first;
                    bottom = run->second + 1;
                    left = inkRight + 1;
                    break;
                }
            }
            if (inkLeft >= right - scale && inkLeft <= right + scale) {
                if (auto run = runNear(g, inkLeft, top, bottom)) {
                    top = run->first;
                    bottom = run->second + 1;
                    right = inkLeft;
                    break;
                }
            }
        }
    }
    canvas.fillRect(left, top, right, bottom);
}

// Pieces of an assembled delimiter touch or overlap in the design; after
// hinting each piece alone they can leave a gap, which is bridged here by
// continuing the strokes that both pieces share.
void joinStackedPieces(Canvas& canvas, const std::vector<DrawnGlyph>& drawn) {
    std::map<std::pair<int, double>, std::vector<const DrawnGlyph*>> columns;
    for (const DrawnGlyph& g : drawn) columns[{g.placed->font, g.placed->x}].push_back(&g);
    for (auto& [key, pieces] : columns) {
        std::sort(pieces.begin(), pieces.end(),
                  [](const DrawnGlyph* a, const DrawnGlyph* b) { return a->placed->y < b->placed->y; });
        for (size_t i = 0; i + 1 < pieces.size(); ++i) {
            const DrawnGlyph& upper = *pieces[i];
            const DrawnGlyph& lower = *pieces[i + 1];
            const double upperBottom = upper.placed->y - upper.rendered->outline.yMin;
            const double lowerTop = lower.placed->y - lower.rendered->outline.yMax;
            if (lowerTop > upperBottom + 0.05) continue; // apart in the design
            const GlyphBitmap& ub = *upper.bitmap;
            const GlyphBitmap& lb = *lower.bitmap;
            if (ub.height == 0 || lb.height == 0) continue;
            const int gapTop = upper.top + ub.height, gapBottom = lower.top;
            if (gapBottom <= gapTop) continue;
            for (int x = std::min(upper.left, lower.left); x < std::max(upper.left + ub.width, lower.left + lb.width); ++x) {
                const bool above = canvas.ink(x, gapTop - 1) && x >= upper.left && x < upper.left + ub.width;
                const bool below = canvas.ink(x, gapBottom) && x >= lower.left && x < lower.left + lb.width;
                if (above && below)
                    for (int y = gapTop; y < gapBottom; ++y) canvas.set(x, y);
            }
        }
    }
}

} // namespace

Canvas rasterizePage(const Page& page, int width, int height, GlyphRenderer& glyphs, int scale) {
    Canvas canvas(width, height);
    std::vector<DrawnGlyph> drawn;
    drawn.reserve(page.glyphs.size());
    for (const GlyphOnCanvas& g : placeGlyphs(page.glyphs, glyphs)) {
        canvas.blit(g.rendered->bitmap, g.left, g.top);
        drawn.push_back({g.placed, g.rendered, &g.rendered->bitmap, g.left, g.top});
    }
    // Fake bold goes on once every glyph is down, so that it keeps the
    // white between a glyph and its neighbours as well as inside it.
    const Canvas plain = canvas;
    std::deque<GlyphBitmap> widened;
    for (DrawnGlyph& d : drawn) {
        if (d.rendered->boldShift == 0) continue;
        const auto around = [&](int x, int y) { return plain.ink(d.left + x, d.top + y); };
        d.bitmap = &widened.emplace_back(embolden(*d.bitmap, d.rendered->boldShift, around));
        canvas.blit(*d.bitmap, d.left, d.top);
    }
    joinStackedPieces(canvas, drawn);
    for (const PlacedRule& rule : page.rules) drawRule(canvas, rule, drawn, scale);
    for (const PlacedLine& l : page.lines) canvas.drawLine(snap(l.x1), snap(l.y1), snap(l.x2), snap(l.y2), scale);
    return canvas;
}

} // namespace cardraster
