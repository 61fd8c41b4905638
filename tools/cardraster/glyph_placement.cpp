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
    const GlyphBitmap& p = *a.bitmap;
    const GlyphBitmap& q = *b.bitmap;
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
        onOrigin.push_back({&g, &r, snap(g.x) + r.bitmap.left, snap(g.y) - r.bitmap.top, &r.bitmap});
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

namespace {

// One pixel right, left or up.
struct Step {
    int dx, dy;
};
constexpr Step kRight{1, 0}, kLeft{-1, 0}, kUp{0, -1};

double designTop(const GlyphOnCanvas& g) { return g.placed->y - g.rendered->outline.yMax; }
double designBottom(const GlyphOnCanvas& g) { return g.placed->y - g.rendered->outline.yMin; }

// The white between two glyphs' design boxes, from `from` on towards `to`
// in the direction of `step`.
double designWhiteTowards(const GlyphOnCanvas& from, const GlyphOnCanvas& to, Step step) {
    if (step.dx > 0) return designLeft(to) - designRight(from);
    if (step.dx < 0) return designLeft(from) - designRight(to);
    return designTop(from) - designBottom(to);
}

constexpr double kApartInDesign = 0.5;

// Moves the glyphs of `group` one step, with the glyphs they would run
// into or part from; returns false, having moved nothing, if that would
// make a touch the design does not have, with a glyph or with `rules`,
// or move a glyph twice.
// Ink of `g` on or next to ink of `other`.
bool touchesInk(const GlyphOnCanvas& g, const Canvas& other) {
    const GlyphBitmap& b = *g.bitmap;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            if (!b.at(x, y)) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (other.ink(g.left + x + dx, g.top + y + dy)) return true;
        }
    return false;
}

bool moveTogether(std::vector<GlyphOnCanvas>& glyphs, std::vector<bool>& moved, std::vector<size_t> group, Step step,
                  const Canvas& rules) {
    const std::vector<GlyphOnCanvas> before = glyphs;
    std::vector<bool> inGroup(glyphs.size(), false);
    for (size_t g : group) inGroup[g] = true;
    for (size_t next = 0; next < group.size(); ++next) {
        const size_t g = group[next];
        if (moved[g]) return glyphs = before, false;
        glyphs[g].left += step.dx;
        glyphs[g].top += step.dy;
        if (touchesInk(glyphs[g], rules) && !touchesInk(before[g], rules)) return glyphs = before, false;
        for (size_t j = 0; j < glyphs.size(); ++j) {
            if (inGroup[j]) continue;
            const bool wasTouching = touch(before[g], before[j]), touching = touch(glyphs[g], glyphs[j]);
            const bool follows = touching && !wasTouching && designWhiteTowards(glyphs[g], glyphs[j], step) >= kApartInDesign;
            const bool oneSign = meetInDesign(glyphs[g], glyphs[j]);
            if (follows || oneSign) {
                inGroup[j] = true;
                group.push_back(j);
            } else if (touching && !wasTouching) {
                return glyphs = before, false;
            }
        }
    }
    // A glyph that joined the group late may have run into one checked earlier.
    for (size_t g : group)
        for (size_t j = 0; j < glyphs.size(); ++j)
            if (!inGroup[j] && touch(glyphs[g], glyphs[j]) && !touch(before[g], before[j])) return glyphs = before, false;
    for (size_t g : group) moved[g] = true;
    return true;
}

// Touching pairs (first, second) whose design has `second` at least half
// a pixel on from `first` in the direction of `step`, nearest first.
std::vector<std::pair<size_t, size_t>> touchingApart(const std::vector<GlyphOnCanvas>& glyphs, Step step) {
    std::vector<std::pair<size_t, size_t>> pairs;
    for (size_t a = 0; a < glyphs.size(); ++a)
        for (size_t b = 0; b < glyphs.size(); ++b)
            if (a != b && designWhiteTowards(glyphs[a], glyphs[b], step) >= kApartInDesign && touch(glyphs[a], glyphs[b]))
                pairs.push_back({a, b});
    // From the left (or the bottom), so that a glyph moved along settles
    // the pair after it.
    const auto order = [&](size_t g) { return step.dx != 0 ? designLeft(glyphs[g]) : -designBottom(glyphs[g]); };
    std::sort(pairs.begin(), pairs.end(), [&](const auto& p, const auto& q) { return order(p.second) < order(q.second); });
    return pairs;
}

} // namespace

void keepWhiteBetween(std::vector<GlyphOnCanvas>& glyphs, const Canvas& rules) {
    std::vector<bool> moved(glyphs.size(), false);
    // Side by side: the later glyph right, or the earlier left. One above
    // the other (an accent over its letter): the upper glyph up.
    const auto separate = [&](const std::vector<std::pair<size_t, Step>>& tries, size_t a, size_t b) {
        if (!touch(glyphs[a], glyphs[b])) return;
        const std::vector<GlyphOnCanvas> before = glyphs;
        const std::vector<bool> movedBefore = moved;
        for (const auto& [group, how] : tries) {
            if (moveTogether(glyphs, moved, {group}, how, rules) && !touch(glyphs[a], glyphs[b])) return;
            glyphs = before;
            moved = movedBefore;
        }
    };
    for (const auto& [a, b] : touchingApart(glyphs, kRight)) separate({{b, kRight}, {a, kLeft}}, a, b);
    for (const auto& [a, b] : touchingApart(glyphs, kUp)) separate({{b, kUp}}, a, b);
}

} // namespace cardraster
