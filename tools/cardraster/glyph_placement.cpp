#include "glyph_placement.h"

#include "units.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace cardraster {
namespace {

struct Columns {
    int left, right; // inclusive, in bitmap coordinates
};

std::optional<Columns> inkColumns(const GlyphBitmap& b) {
    std::optional<Columns> ink;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (b.at(x, y)) {
                if (!ink) ink = Columns{x, x};
                ink->left = std::min(ink->left, x);
                ink->right = std::max(ink->right, x);
            }
    return ink;
}

// The card style puts some glyphs on whole pixels on purpose, spaced as
// a hinted screen face spaces them (word equations); those stay.
bool onWholePixel(double x) { return std::abs(x - std::round(x)) < 0.001; }

double designLeft(const GlyphOnCanvas& g) { return g.placed->x + g.rendered->outline.xMin; }
double designRight(const GlyphOnCanvas& g) { return g.placed->x + g.rendered->outline.xMax; }

// Ink of one glyph within a pixel of ink of the other, diagonals included.
bool touch(const GlyphOnCanvas& a, const GlyphOnCanvas& b) {
    const GlyphBitmap& p = a.rendered->bitmap;
    const GlyphBitmap& q = b.rendered->bitmap;
    if (a.left > b.left + q.width || b.left > a.left + p.width || a.top > b.top + q.height ||
        b.top > a.top + p.height)
        return false;
    const auto inkOfB = [&](int x, int y) {
        x -= b.left;
        y -= b.top;
        return x >= 0 && y >= 0 && x < q.width && y < q.height && q.at(x, y);
    };
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            if (!p.at(x, y)) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (inkOfB(a.left + x + dx, a.top + y + dy)) return true;
        }
    return false;
}

// The design's ink boxes come within half a pixel of each other: the
// glyphs are meant to meet, as pieces of one sign do.
bool meetInDesign(const GlyphOnCanvas& a, const GlyphOnCanvas& b) {
    const OutlineBox& p = a.rendered->outline;
    const OutlineBox& q = b.rendered->outline;
    const double gapX = std::max(designLeft(b) - designRight(a), designLeft(a) - designRight(b));
    const double gapY = std::max(b.placed->y - q.yMax - (a.placed->y - p.yMin), a.placed->y - p.yMax - (b.placed->y - q.yMin));
    return gapX < 0.5 && gapY < 0.5;
}

// The nearest glyph set before g on its line: its design ink shares rows
// with g's and ends left of g's.
const GlyphOnCanvas* glyphBefore(const std::vector<GlyphOnCanvas>& placed, size_t g) {
    const GlyphOnCanvas& me = placed[g];
    const double top = me.placed->y - me.rendered->outline.yMax, bottom = me.placed->y - me.rendered->outline.yMin;
    const GlyphOnCanvas* nearest = nullptr;
    for (size_t i = 0; i < g; ++i) {
        const GlyphOnCanvas& o = placed[i];
        const bool sharesRows = o.placed->y - o.rendered->outline.yMax < bottom && o.placed->y - o.rendered->outline.yMin > top;
        if (sharesRows && designRight(o) < designLeft(me) + 0.5 && (!nearest || designRight(o) > designRight(*nearest)))
            nearest = &o;
    }
    return nearest;
}

// Where a glyph may go, as columns right of its place on its rounded
// origin: there alone, or for one whose hinting moved its ink, any column
// within a pixel of there that keeps its ink centre within a pixel of the
// design's.
struct Choice {
    int shift = 0;
    double cost = 0;     // least white error along the line up to this glyph
    size_t previous = 0; // the choice of the glyph before that gives it
};

std::vector<Choice> choicesFor(const GlyphOnCanvas& g, bool hasInk) {
    if (g.rendered->inkOffset == 0 || !hasInk || onWholePixel(g.placed->x)) return {Choice{}};
    const double ideal = g.placed->x + g.rendered->inkOffset - snap(g.placed->x);
    std::vector<Choice> choices;
    // A hair of cost keeps ties on the centred choice.
    for (int shift = -1; shift <= 1; ++shift)
        if (std::abs(shift - ideal) <= 1) choices.push_back({shift, 1e-3 * std::abs(shift - ideal)});
    return choices;
}

// The white between two glyphs against the typeset white, relative to its
// size: one pixel more or less shows far more in a one-pixel gap than in
// a four-pixel one.
double whiteError(int pixels, double typeset) { return std::abs(pixels - typeset) / (std::max(typeset, 0.0) + 1); }

// Whether glyph i, moved, touches a glyph it stands apart from on its
// origin, or parts from one it meets there and in the design.
bool touchesOrPartsWrongly(const std::vector<GlyphOnCanvas>& onOrigin, const std::vector<GlyphOnCanvas>& placed, size_t i) {
    for (size_t j = 0; j < placed.size(); ++j) {
        if (j == i) continue;
        const bool before = touch(onOrigin[i], onOrigin[j]);
        const bool after = touch(placed[i], placed[j]);
        if ((after && !before) || (before && !after && meetInDesign(placed[i], placed[j]))) return true;
    }
    return false;
}

} // namespace

std::vector<GlyphOnCanvas> placeGlyphs(const std::vector<PlacedGlyph>& glyphs, GlyphRenderer& renderer) {
    std::vector<GlyphOnCanvas> onOrigin;
    onOrigin.reserve(glyphs.size());
    for (const PlacedGlyph& g : glyphs) {
        const RenderedGlyph& r = renderer.glyph(g.font, g.glyph);
        onOrigin.push_back({&g, &r, snap(g.x) + r.bitmap.left, snap(g.y) - r.bitmap.top});
    }
    const size_t n = onOrigin.size();
    std::vector<std::optional<Columns>> ink(n);
    std::vector<std::vector<Choice>> choices(n);
    for (size_t i = 0; i < n; ++i) {
        ink[i] = inkColumns(onOrigin[i].rendered->bitmap);
        choices[i] = choicesFor(onOrigin[i], ink[i].has_value());
    }

    // Glyphs follow each other along a line where a glyph is the only one
    // right after the one before it.
    std::vector<std::optional<size_t>> previous(n);
    std::vector<bool> hasNext(n, false);
    std::vector<int> followers(n, 0);
    for (size_t i = 0; i < n; ++i)
        if (const GlyphOnCanvas* b = glyphBefore(onOrigin, i)) {
            previous[i] = static_cast<size_t>(b - onOrigin.data());
            ++followers[*previous[i]];
        }
    for (size_t i = 0; i < n; ++i) {
        if (previous[i] && followers[*previous[i]] == 1 && ink[i] && ink[*previous[i]]) hasNext[*previous[i]] = true;
        else previous[i].reset();
    }

    // Along each line, from the left, every choice learns the least sum of
    // white errors that leads to it; from each line's end, the choices
    // that give the least are taken back to its start.
    for (size_t i = 0; i < n; ++i) {
        if (!previous[i]) continue;
        const size_t b = *previous[i];
        const double typeset = designLeft(onOrigin[i]) - designRight(onOrigin[b]);
        for (Choice& c : choices[i]) {
            const double own = c.cost;
            c.cost = -1;
            for (size_t k = 0; k < choices[b].size(); ++k) {
                const int pixels = onOrigin[i].left + c.shift + ink[i]->left -
                                   (onOrigin[b].left + choices[b][k].shift + ink[b]->right + 1);
                const double cost = choices[b][k].cost + own + whiteError(pixels, typeset);
                if (c.cost < 0 || cost < c.cost - 1e-9) {
                    c.cost = cost;
                    c.previous = k;
                }
            }
        }
    }
    std::vector<GlyphOnCanvas> placed = onOrigin;
    for (size_t end = 0; end < n; ++end) {
        if (hasNext[end]) continue;
        const auto cheapest = std::min_element(choices[end].begin(), choices[end].end(),
                                               [](const Choice& a, const Choice& b) { return a.cost < b.cost; });
        size_t k = static_cast<size_t>(cheapest - choices[end].begin());
        for (std::optional<size_t> g = end; g; g = previous[*g]) {
            placed[*g].left += choices[*g][k].shift;
            k = choices[*g][k].previous;
        }
    }

    // A move that makes or breaks a touch goes back; that can settle
    // another glyph's case, so look again until nothing changes.
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t i = 0; i < n; ++i)
            if (placed[i].left != onOrigin[i].left && touchesOrPartsWrongly(onOrigin, placed, i)) {
                placed[i].left = onOrigin[i].left;
                changed = true;
            }
    }
    return placed;
}

} // namespace cardraster
