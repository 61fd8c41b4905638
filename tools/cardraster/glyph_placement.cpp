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

// Pieces of one sign: glyphs of one font that meet in the design, each
// meeting the next, as TeX builds a large delimiter, a brace or a long
// arrow. Hinted one at a time, each piece's ink lies off its design by its
// own amount; corrected one at a time, a straight bar would step. Per
// glyph, the first glyph of its sign.
std::vector<size_t> signsOf(const std::vector<GlyphOnCanvas>& glyphs, const std::vector<std::optional<Columns>>& ink) {
    std::vector<size_t> sign(glyphs.size());
    for (size_t i = 0; i < sign.size(); ++i) sign[i] = i;
    const auto root = [&](size_t i) {
        while (sign[i] != i) i = sign[i] = sign[sign[i]];
        return i;
    };
    for (size_t i = 0; i < glyphs.size(); ++i)
        for (size_t j = i + 1; j < glyphs.size(); ++j)
            if (ink[i] && ink[j] && glyphs[i].placed->font == glyphs[j].placed->font && meetInDesign(glyphs[i], glyphs[j])) {
                const size_t a = root(i), b = root(j);
                sign[std::max(a, b)] = std::min(a, b);
            }
    for (size_t i = 0; i < sign.size(); ++i) sign[i] = root(i);
    return sign;
}

// Where a sign may go, as columns right of its place on its pieces'
// rounded origins: there alone, or where hinting moved its ink, any column
// within a pixel of there that keeps the centre of all its ink within a
// pixel of the design's.
struct Choice {
    int shift = 0;
    double cost = 0;     // least white error along the line up to this glyph
    size_t previous = 0; // the choice of the glyph before that gives it
};

std::vector<Choice> choicesFor(const std::vector<GlyphOnCanvas>& onOrigin, const std::vector<std::optional<Columns>>& ink,
                               const std::vector<size_t>& pieces) {
    double designMin = 0, designMax = 0;
    int inkMin = 0, inkMax = 0;
    for (size_t k = 0; k < pieces.size(); ++k) {
        const GlyphOnCanvas& g = onOrigin[pieces[k]];
        if (g.rendered->inkOffset == 0 || !ink[pieces[k]] || onWholePixel(g.placed->x)) return {Choice{}};
        const int left = g.left + ink[pieces[k]]->left, right = g.left + ink[pieces[k]]->right + 1;
        designMin = k == 0 ? designLeft(g) : std::min(designMin, designLeft(g));
        designMax = k == 0 ? designRight(g) : std::max(designMax, designRight(g));
        inkMin = k == 0 ? left : std::min(inkMin, left);
        inkMax = k == 0 ? right : std::max(inkMax, right);
    }
    const double ideal = (designMin + designMax) / 2 - (inkMin + inkMax) / 2.0;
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

// Glyphs follow each other along a line where a glyph is the only one
// right after the one before it.
struct Lines {
    std::vector<std::optional<size_t>> previous;
    std::vector<bool> hasNext; // false at a line's end
};

Lines linesOf(const std::vector<GlyphOnCanvas>& onOrigin, const std::vector<std::optional<Columns>>& ink) {
    const size_t n = onOrigin.size();
    Lines lines{std::vector<std::optional<size_t>>(n), std::vector<bool>(n, false)};
    std::vector<int> followers(n, 0);
    for (size_t i = 0; i < n; ++i)
        if (const GlyphOnCanvas* b = glyphBefore(onOrigin, i)) {
            lines.previous[i] = static_cast<size_t>(b - onOrigin.data());
            ++followers[*lines.previous[i]];
        }
    for (size_t i = 0; i < n; ++i) {
        if (lines.previous[i] && followers[*lines.previous[i]] == 1 && ink[i] && ink[*lines.previous[i]])
            lines.hasNext[*lines.previous[i]] = true;
        else
            lines.previous[i].reset();
    }
    return lines;
}

struct Settled {
    double cost = 0;         // the white errors of every line, summed
    std::vector<int> shifts; // per glyph
};

// Along each line, from the left, every choice learns the least sum of
// white errors that leads to it; from each line's end, the choices that
// give the least are taken back to its start.
Settled settleLines(const std::vector<GlyphOnCanvas>& onOrigin, const std::vector<std::optional<Columns>>& ink,
                    const Lines& lines, std::vector<std::vector<Choice>> choices) {
    const size_t n = onOrigin.size();
    for (size_t i = 0; i < n; ++i) {
        if (!lines.previous[i]) continue;
        const size_t b = *lines.previous[i];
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
    Settled settled{0, std::vector<int>(n, 0)};
    for (size_t end = 0; end < n; ++end) {
        if (lines.hasNext[end]) continue;
        const auto cheapest = std::min_element(choices[end].begin(), choices[end].end(),
                                               [](const Choice& a, const Choice& b) { return a.cost < b.cost; });
        settled.cost += cheapest->cost;
        size_t k = static_cast<size_t>(cheapest - choices[end].begin());
        for (std::optional<size_t> g = end; g; g = lines.previous[*g]) {
            settled.shifts[*g] = choices[*g][k].shift;
            k = choices[*g][k].previous;
        }
    }
    return settled;
}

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
    for (size_t i = 0; i < n; ++i) ink[i] = inkColumns(onOrigin[i].rendered->bitmap);
    const std::vector<size_t> sign = signsOf(onOrigin, ink);
    std::vector<std::vector<size_t>> pieces(n);
    for (size_t i = 0; i < n; ++i) pieces[sign[i]].push_back(i);

    // Every piece of a sign takes the sign's choices; its first piece
    // carries the sign's own cost.
    std::vector<std::vector<Choice>> choices(n);
    std::vector<size_t> assembled; // signs of more than one piece
    for (size_t s = 0; s < n; ++s) {
        if (pieces[s].empty()) continue;
        const std::vector<Choice> own = choicesFor(onOrigin, ink, pieces[s]);
        for (size_t g : pieces[s]) {
            choices[g] = own;
            if (g != s)
                for (Choice& c : choices[g]) c.cost = 0;
        }
        if (pieces[s].size() > 1 && own.size() > 1) assembled.push_back(s);
    }

    // A sign of several pieces stands in several lines, or twice in one:
    // it takes one choice at a time, the one that gives the least white
    // error over all lines with the other signs' choices as they are,
    // until no sign's choice changes.
    const Lines lines = linesOf(onOrigin, ink);
    std::vector<size_t> taken(n, 0);
    for (size_t s : assembled)
        taken[s] = static_cast<size_t>(std::min_element(choices[s].begin(), choices[s].end(),
                                                        [](const Choice& a, const Choice& b) { return a.cost < b.cost; }) -
                                       choices[s].begin());
    const auto settleWith = [&](const std::vector<size_t>& chosen) {
        std::vector<std::vector<Choice>> narrowed = choices;
        for (size_t s : assembled)
            for (size_t g : pieces[s]) narrowed[g] = {choices[g][chosen[s]]};
        return settleLines(onOrigin, ink, lines, narrowed);
    };
    Settled settled = settleWith(taken);
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t s : assembled)
            for (size_t k = 0; k < choices[s].size(); ++k) {
                if (k == taken[s]) continue;
                std::vector<size_t> trial = taken;
                trial[s] = k;
                Settled other = settleWith(trial);
                if (other.cost < settled.cost - 1e-9) {
                    taken = trial;
                    settled = std::move(other);
                    changed = true;
                }
            }
    }
    std::vector<GlyphOnCanvas> placed = onOrigin;
    for (size_t i = 0; i < n; ++i) placed[i].left += settled.shifts[i];

    // A move that makes or breaks a touch goes back, for every piece of
    // the sign; that can settle another glyph's case, so look again until
    // nothing changes.
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t i = 0; i < n; ++i)
            if (placed[i].left != onOrigin[i].left && touchesOrPartsWrongly(onOrigin, placed, i)) {
                for (size_t g : pieces[sign[i]]) placed[g].left = onOrigin[g].left;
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
