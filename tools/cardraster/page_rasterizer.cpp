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

// Inks the canvas on behalf of one mark at a time and notes which pixels
// each mark inked.
class Pen {
public:
    Pen(DrawnPage& page) : page_(page) {}
    void set(size_t item, int x, int y) {
        page_.canvas.set(x, y);
        if (x >= 0 && y >= 0 && x < page_.canvas.width() && y < page_.canvas.height())
            page_.items[item].pixels.push_back({x, y});
    }
    void fillRect(size_t item, int left, int top, int right, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) set(item, x, y);
    }
    void blit(size_t item, const GlyphBitmap& glyph, int left, int top) {
        for (int y = 0; y < glyph.height; ++y)
            for (int x = 0; x < glyph.width; ++x)
                if (glyph.at(x, y)) set(item, left + x, top + y);
    }
    const Canvas& canvas() const { return page_.canvas; }

private:
    DrawnPage& page_;
};

struct DrawnGlyph {
    size_t item;               // index into DrawnPage::items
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
void drawRule(Pen& pen, size_t item, const PlacedRule& rule, const std::vector<DrawnGlyph>& drawn, int scale) {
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
    pen.fillRect(item, left, top, right, bottom);
}

// Pieces of an assembled delimiter touch or overlap in the design; after
// hinting each piece alone they can leave a gap, which is bridged here by
// continuing the strokes that both pieces share.
void joinStackedPieces(Pen& pen, const std::vector<DrawnGlyph>& drawn) {
    const Canvas& canvas = pen.canvas();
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
                    for (int y = gapTop; y < gapBottom; ++y) pen.set(upper.item, x, y);
            }
        }
    }
}

} // namespace

DrawnPage drawPage(const Page& page, int width, int height, GlyphRenderer& glyphs, int scale) {
    DrawnPage out{Canvas(width, height), {}};
    const size_t firstRule = page.glyphs.size(), firstLine = firstRule + page.rules.size();
    for (size_t i = 0; i < page.glyphs.size(); ++i) out.items.push_back({{PageItem::Kind::Glyph, i}, {}});
    for (size_t i = 0; i < page.rules.size(); ++i) out.items.push_back({{PageItem::Kind::Rule, i}, {}});
    for (size_t i = 0; i < page.lines.size(); ++i) out.items.push_back({{PageItem::Kind::Line, i}, {}});
    Pen pen(out);
    std::vector<DrawnGlyph> drawn;
    drawn.reserve(page.glyphs.size());
    for (const GlyphOnCanvas& g : placeGlyphs(page.glyphs, glyphs)) {
        const auto item = static_cast<size_t>(g.placed - page.glyphs.data());
        pen.blit(item, g.rendered->bitmap, g.left, g.top);
        drawn.push_back({item, g.placed, g.rendered, &g.rendered->bitmap, g.left, g.top});
    }
    // Fake bold goes on once every glyph is down, so that it keeps the
    // white between a glyph and its neighbours as well as inside it.
    const Canvas plain = out.canvas;
    std::deque<GlyphBitmap> widened;
    for (DrawnGlyph& d : drawn) {
        if (d.rendered->boldShift == 0) continue;
        const auto around = [&](int x, int y) { return plain.ink(d.left + x, d.top + y); };
        d.bitmap = &widened.emplace_back(embolden(*d.bitmap, d.rendered->boldShift, around));
        out.items[d.item].pixels.clear();
        pen.blit(d.item, *d.bitmap, d.left, d.top);
    }
    joinStackedPieces(pen, drawn);
    for (size_t i = 0; i < page.rules.size(); ++i) drawRule(pen, firstRule + i, page.rules[i], drawn, scale);
    for (size_t i = 0; i < page.lines.size(); ++i) {
        const PlacedLine& l = page.lines[i];
        for (const Pixel& p : linePixels(snap(l.x1), snap(l.y1), snap(l.x2), snap(l.y2), scale))
            pen.set(firstLine + i, p.x, p.y);
    }
    return out;
}

Canvas rasterizePage(const Page& page, int width, int height, GlyphRenderer& glyphs, int scale) {
    return drawPage(page, width, height, glyphs, scale).canvas;
}

} // namespace cardraster
