#include "page_rasterizer.h"

#include "fake_bold.h"
#include "glyph_placement.h"
#include "intended_joins.h"
#include "units.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <span>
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

struct PixelRect {
    int left, top, right, bottom; // right and bottom exclusive
};

// A rule on the pixel grid: its edges rounded, at least `scale` thick.
PixelRect roundedRule(const PlacedRule& rule, int scale) {
    const int left = snap(rule.x), top = snap(rule.y);
    return {left, top, std::max(snap(rule.x + rule.width), left + scale), std::max(snap(rule.y + rule.height), top + scale)};
}

// Ink of the canvas on or next to the rectangle's pixels.
bool inkAround(const Canvas& canvas, int left, int top, int right, int bottom) {
    for (int y = top - 1; y <= bottom; ++y)
        for (int x = left - 1; x <= right; ++x)
            if (canvas.ink(x, y)) return true;
    return false;
}

// Whether any glyph or earlier rule comes within `reach` of the rule in
// the design: the rule is then part of a sign and stays where it rounds to.
bool meetsAnything(const PlacedRule& rule, std::span<const PlacedRule> earlier, const std::vector<DrawnGlyph>& drawn,
                   double reach) {
    const auto near = [&](double x1, double y1, double x2, double y2) {
        return x1 - reach < rule.x + rule.width && rule.x - reach < x2 && y1 - reach < rule.y + rule.height &&
               rule.y - reach < y2;
    };
    for (const PlacedRule& r : earlier)
        if (near(r.x, r.y, r.x + r.width, r.y + r.height)) return true;
    for (const DrawnGlyph& g : drawn) {
        const OutlineBox& o = g.rendered->outline;
        if (near(g.placed->x + o.xMin, g.placed->y - o.yMax, g.placed->x + o.xMax, g.placed->y - o.yMin)) return true;
    }
    return false;
}

// A horizontal rule that continues a glyph's stroke (a radical's overbar,
// an arrow's shaft) takes that stroke's rows, so that no one-pixel step
// shows where they meet.
void drawRule(Pen& pen, size_t item, const PlacedRule& rule, std::span<const PlacedRule> earlier,
              const std::vector<DrawnGlyph>& drawn, int scale) {
    auto [left, top, right, bottom] = roundedRule(rule, scale);
    if (right - left > bottom - top) {
        bool joined = false;
        for (const DrawnGlyph& g : drawn) {
            const int inkRight = rightmostInkColumn(g), inkLeft = leftmostInkColumn(g);
            if (inkRight >= left - 2 * scale && inkRight <= left) {
                if (auto run = runNear(g, inkRight, top, bottom)) {
                    top = run->first;
                    bottom = run->second + 1;
                    left = inkRight + 1;
                    joined = true;
                    break;
                }
            }
            if (inkLeft >= right - scale && inkLeft <= right + scale) {
                if (auto run = runNear(g, inkLeft, top, bottom)) {
                    top = run->first;
                    bottom = run->second + 1;
                    right = inkLeft;
                    joined = true;
                    break;
                }
            }
        }
        // A rule drawn thicker than it is, or rounded onto a row, may go
        // a row up or down to keep the white the design has between it
        // and a script or a letter, as long as it still covers the
        // design's rows or the row next to them.
        if (!joined && inkAround(pen.canvas(), left, top, right, bottom) &&
            !meetsAnything(rule, earlier, drawn, kMeetTolerance * scale))
            for (int shift : {-1, 1}) {
                const int t = top + shift, b = bottom + shift;
                const bool coversDesign = t < rule.y + rule.height + 1 && rule.y - 1 < b;
                if (coversDesign && !inkAround(pen.canvas(), left, t, right, b)) {
                    top = t;
                    bottom = b;
                    break;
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
    std::vector<GlyphOnCanvas> placed = placeGlyphs(page.glyphs, glyphs);
    // Fake bold goes on once every glyph is down, so that it keeps the
    // white between a glyph and its neighbours as well as inside it.
    Canvas plain(width, height);
    for (const GlyphOnCanvas& g : placed) {
        const GlyphBitmap& b = *g.bitmap;
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x)
                if (b.at(x, y)) plain.set(g.left + x, g.top + y);
    }
    std::deque<GlyphBitmap> widened;
    for (GlyphOnCanvas& g : placed) {
        if (g.rendered->boldShift == 0) continue;
        const auto around = [&](int x, int y) { return plain.ink(g.left + x, g.top + y); };
        g.bitmap = &widened.emplace_back(embolden(*g.bitmap, g.rendered->boldShift, around));
    }
    Canvas rules(width, height);
    for (const PlacedRule& r : page.rules) {
        const PixelRect p = roundedRule(r, scale);
        for (int y = p.top; y < p.bottom; ++y)
            for (int x = p.left; x < p.right; ++x) rules.set(x, y);
    }
    keepWhiteBetween(placed, rules);
    std::vector<DrawnGlyph> drawn;
    drawn.reserve(placed.size());
    for (const GlyphOnCanvas& g : placed) {
        const auto item = static_cast<size_t>(g.placed - page.glyphs.data());
        pen.blit(item, *g.bitmap, g.left, g.top);
        drawn.push_back({item, g.placed, g.rendered, g.bitmap, g.left, g.top});
    }
    joinStackedPieces(pen, drawn);
    for (size_t i = 0; i < page.rules.size(); ++i) {
        drawRule(pen, firstRule + i, page.rules[i], std::span(page.rules).first(i), drawn, scale);
    }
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
