// Glyphs a reader must tell apart stay apart at every size and weight the
// decks draw them (res/cards/glyphs-drawn.tsv), as the page rasterizer
// draws them with the deck's hand-made glyphs: two letters of a confusable
// pair differ in enough pixels however one is shifted over the other;
// glyphs keep the design's counters (π stays open, 6 has one) and separate
// pieces (the two primes of ″, the tilde of ≅ above its bars); primes are
// wedges leaning right, not upright ticks, and ″ is one of them twice; × stays
// symmetric, unlike a letter x of the same skeleton; the shoulders of r, n
// and m leave their stems below the top, unlike the bars of Γ, π and ∩;
// arrows end in a head whose barbs stand clear of the shaft. The faces'
// own bitmaps, at the sizes that had these faults, show that each check
// catches its fault.
#include "hand_glyphs.h"
#include "page_rasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace cardraster;

const std::string kFonts = "/usr/share/fonts/truetype/dejavu/";
const std::string kMath = kFonts + "DejaVuMathTeXGyre.ttf";
const std::string kSerif = kFonts + "DejaVuSerif.ttf";
const std::string kUpright = "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf";

struct Member {
    std::string face;
    char32_t code;
};

struct Pair {
    Member a, b;
    const char* what;
};

const Pair kConfusable[] = {
    {{kMath, U'\U0001D45B'}, {kMath, U'\U0001D70B'}, "italic n and pi"},
    {{kMath, U'\U0001D45B'}, {kMath, U'∩'}, "italic n and intersection"},
    {{kMath, U'\U0001D45F'}, {kMath, U'Γ'}, "italic r and Gamma"},
    {{kMath, U'\U0001D44E'}, {kMath, U'\U0001D6FC'}, "italic a and alpha"},
    {{kMath, U'\U0001D44E'}, {kMath, U'\U0001D70E'}, "italic a and sigma"},
    {{kMath, U'\U0001D459'}, {kMath, U'\U0001D43C'}, "italic l and I"},
};

// How many of something a glyph's design has.
struct Count {
    Member glyph;
    int count;
};

// Counters: white regions of two pixels or more that ink encloses (one
// pixel of white where two strokes meet is no counter a reader sees).
const Count kCounters[] = {
    {{kMath, U'\U0001D70B'}, 0}, {{kMath, U'\U0001D45B'}, 0}, {{kMath, U'\U0001D45A'}, 0},
    {{kMath, U'6'}, 1},          {{kSerif, U'6'}, 1},         {{kMath, U'\U0001D44E'}, 1},
};

// Pieces: ink regions apart from each other, diagonal neighbours joined.
const Count kPieces[] = {
    {{kMath, U'≅'}, 3}, {{kMath, U'≃'}, 2}, {{kMath, U'='}, 2},
};

// Primes: as many strokes as the sign has, each a wedge leaning right, all
// of one shape.
const Count kPrimes[] = {{{kMath, U'′'}, 1}, {{kMath, U'″'}, 2}};

const Member kSymmetric[] = {{kMath, U'×'}, {kSerif, U'×'}};

// Letters whose shoulder leaves the stem below its top: the top row of ink
// breaks between the stem and the arch or arm.
const Member kShouldered[] = {
    {kMath, U'\U0001D45F'}, {kMath, U'\U0001D45B'}, {kMath, U'\U0001D45A'}, {kUpright, U'n'}};

// Letters whose bowl stays open on the baseline: the row of ink there breaks
// between the stems, where p's bowl closes in one bar (μ read as p).
const Member kOpenOnTheBaseline[] = {{kMath, U'\U0001D707'}};

// Glyphs that lean, unlike an upright sign of their skeleton: α, unlike ∝,
// is not the same upside down.
const Member kLeaning[] = {{kMath, U'\U0001D6FC'}};

// Glyphs on a flat foot with nothing at the right just above it: a 2, unlike
// a 3, whose lower bowl comes round at the right. Checked at script sizes,
// below 11 px, where the design's upturn at the foot's end fills a whole
// pixel above it and closes a second bowl.
const Member kFlatFooted[] = {{kMath, U'2'}};

const Member kArrows[] = {{kMath, U'→'}, {kMath, U'\u20D7'}};

// One line of the record of glyphs drawn.
struct Drawn {
    NativeFont font;
    int scale = 1;
    char32_t code = 0;
};

std::vector<Drawn> readCensus(const std::string& path) {
    std::ifstream in(path);
    std::vector<Drawn> drawn;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream row(line);
        Drawn d;
        unsigned glyph = 0;
        std::string code;
        row >> d.font.path >> d.font.faceIndex >> d.font.sizeBp >> d.scale >> d.font.extend >> d.font.slant >>
            d.font.embolden >> glyph >> code;
        if (code.rfind("U+", 0) == 0) d.code = static_cast<char32_t>(std::stoul(code.substr(2), nullptr, 16));
        drawn.push_back(d);
    }
    return drawn;
}

// Ink of one glyph drawn alone on a page, pen at the origin.
using Ink = std::set<std::pair<int, int>>;

class Drawing {
public:
    Drawing() { FT_Init_FreeType(&library_); }
    ~Drawing() { FT_Done_FreeType(library_); }

    Ink draw(const Member& m, const Drawn& as, const HandGlyphs& hand) {
        NativeFont font = as.font;
        font.path = m.face;
        FT_Face face;
        if (FT_New_Face(library_, m.face.c_str(), 0, &face)) return {};
        const auto glyph = static_cast<uint16_t>(FT_Get_Char_Index(face, m.code));
        FT_Done_Face(face);
        if (glyph == 0) return {};
        // The page holds the glyph at a whole pixel, as much room around it
        // as its size, so that nothing is clipped.
        const int room = static_cast<int>(font.sizeBp * as.scale) * 2, size = room * 2;
        Page page;
        page.glyphs.push_back({0, glyph, double(room), double(room)});
        GlyphRenderer renderer({font}, as.scale, hand);
        const Canvas c = rasterizePage(page, size, size, renderer, as.scale);
        Ink ink;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (c.ink(x, y)) ink.emplace(x - room, y - room);
        return ink;
    }

private:
    FT_Library library_;
};

// Pixels in which the two differ, with b shifted to where it is most like
// a: two columns either way, a row up or down (both stand on the baseline).
int leastDifference(const Ink& a, const Ink& b) {
    int least = static_cast<int>(a.size() + b.size());
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            int same = 0;
            for (auto [x, y] : b) same += static_cast<int>(a.count({x + dx, y + dy}));
            least = std::min(least, static_cast<int>(a.size() + b.size()) - 2 * same);
        }
    return least;
}

// Clearly different: apart in three pixels for every four of the em, at
// least 4. The faces' own n and π differ in 4 pixels at 9 px, 7 at 10 px.
bool clearlyDifferent(const Ink& a, const Ink& b, double pixelSize) {
    const int d = leastDifference(a, b);
    return d >= 4 && d >= 0.75 * pixelSize;
}

// Regions of ink (pieces) or of enclosed white (counters) of at least
// `least` pixels; ink joins diagonally, white only edge to edge, so that
// white never leaks through a diagonal join of two strokes.
std::vector<Ink> regions(const Ink& ink, bool ofInk, size_t least) {
    int left = 0, right = 0, top = 0, bottom = 0;
    for (auto [x, y] : ink) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    std::set<std::pair<int, int>> seen;
    std::vector<Ink> found;
    for (int y = top - 1; y <= bottom + 1; ++y)
        for (int x = left - 1; x <= right + 1; ++x) {
            if (ink.count({x, y}) != (ofInk ? 1u : 0u) || !seen.insert({x, y}).second) continue;
            bool outside = false;
            std::vector<std::pair<int, int>> todo{{x, y}};
            Ink region;
            while (!todo.empty()) {
                const auto p = todo.back();
                todo.pop_back();
                region.insert(p);
                if (p.first < left || p.first > right || p.second < top || p.second > bottom) outside = true;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        if ((dx == 0 && dy == 0) || (!ofInk && dx != 0 && dy != 0)) continue;
                        const std::pair<int, int> n{p.first + dx, p.second + dy};
                        if (n.first < left - 1 || n.first > right + 1 || n.second < top - 1 || n.second > bottom + 1)
                            continue;
                        if (ink.count(n) == (ofInk ? 1u : 0u) && seen.insert(n).second) todo.push_back(n);
                    }
            }
            if ((ofInk || !outside) && region.size() >= least) found.push_back(region);
        }
    return found;
}

int counters(const Ink& ink) { return static_cast<int>(regions(ink, false, 2).size()); }
int pieces(const Ink& ink) { return static_cast<int>(regions(ink, true, 1).size()); }

// A prime's stroke: as tall as the size has room for (three rows from
// 12 px, two below), each row starting and ending no further left than the
// row below it, and the top row ending right of the foot. An upright tick,
// a dash or a stroke leaning left is none.
bool isPrimeWedge(const Ink& piece, double pixelSize) {
    std::map<int, std::pair<int, int>> rows; // top to foot: first and last column
    for (auto [x, y] : piece) {
        auto [it, fresh] = rows.try_emplace(y, x, x);
        it->second.first = std::min(it->second.first, x), it->second.second = std::max(it->second.second, x);
    }
    if (rows.size() < (pixelSize >= 12 ? 3u : 2u)) return false;
    for (auto upper = rows.begin(), lower = std::next(upper); lower != rows.end(); ++upper, ++lower)
        if (upper->second.first < lower->second.first || upper->second.second < lower->second.second) return false;
    return rows.begin()->second.second > rows.rbegin()->second.second;
}

// The same picture, wherever it stands.
Ink fromItsCorner(const Ink& ink) {
    int left = ink.begin()->first, top = ink.begin()->second;
    for (auto [x, y] : ink) left = std::min(left, x), top = std::min(top, y);
    Ink moved;
    for (auto [x, y] : ink) moved.emplace(x - left, y - top);
    return moved;
}

// What is wrong with a prime sign of `strokes` strokes, if anything.
std::string primeFault(const Ink& ink, int strokes, double pixelSize) {
    const auto found = regions(ink, true, 1);
    if (static_cast<int>(found.size()) != strokes) return std::to_string(found.size()) + " strokes";
    for (const Ink& piece : found)
        if (!isPrimeWedge(piece, pixelSize)) return "a stroke that is no wedge leaning right";
    for (const Ink& piece : found)
        if (fromItsCorner(piece) != fromItsCorner(found.front())) return "strokes of different shapes";
    return "";
}

bool symmetric(const Ink& ink) {
    int left = ink.begin()->first, right = left, top = ink.begin()->second, bottom = top;
    for (auto [x, y] : ink) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    for (auto [x, y] : ink)
        if (!ink.count({left + right - x, y}) || !ink.count({x, top + bottom - y})) return false;
    return true;
}

// Pixels in which the glyph differs from itself upside down, at least 3
// for every ten of the em: the faces' own α at 9 px differs in 2.
bool leansAwayFromItsMirror(const Ink& ink, double pixelSize) {
    int top = ink.begin()->second, bottom = top;
    for (auto [x, y] : ink) top = std::min(top, y), bottom = std::max(bottom, y);
    int differ = 0;
    for (auto [x, y] : ink) differ += ink.count({x, top + bottom - y}) ? 0 : 2;
    return differ >= 3 && differ >= 0.3 * pixelSize;
}

// The bottom row is one bar over the glyph's whole width, and the row above
// it has no ink in the rightmost column.
bool standsOnAFlatFoot(const Ink& ink) {
    int bottom = ink.begin()->second, left = ink.begin()->first, right = left;
    for (auto [x, y] : ink) bottom = std::max(bottom, y), left = std::min(left, x), right = std::max(right, x);
    for (int x = left; x <= right; ++x)
        if (!ink.count({x, bottom})) return false;
    return !ink.count({right, bottom - 1});
}

// A row of ink is one unbroken bar over more than half the glyph's width
// (a lone pixel of a hairline is no bar).
bool rowIsOneBar(const Ink& ink, int row) {
    int left = ink.begin()->first, right = left;
    for (auto [x, y] : ink) left = std::min(left, x), right = std::max(right, x);
    int first = 1 << 20, last = -(1 << 20), count = 0;
    for (auto [x, y] : ink)
        if (y == row) first = std::min(first, x), last = std::max(last, x), ++count;
    return count == last - first + 1 && 2 * count > right - left + 1;
}

bool topIsOneBar(const Ink& ink) {
    int top = ink.begin()->second;
    for (auto [x, y] : ink) top = std::min(top, y);
    return rowIsOneBar(ink, top);
}

// The glyph is drawn with its pen on the baseline at row 0: the row just
// above is its last on the baseline.
bool baselineIsOneBar(const Ink& ink) { return rowIsOneBar(ink, -1); }

// A head is the ink of the rightmost columns beyond the shaft's rows: its
// barbs reach two pixels above and below the shaft (the leftmost column's
// ink), and they sweep back, their ends two columns left of the tip.
bool hasArrowHead(const Ink& ink) {
    if (ink.empty()) return false;
    int left = ink.begin()->first, right = left;
    for (auto [x, y] : ink) left = std::min(left, x), right = std::max(right, x);
    int shaftTop = 1 << 20, shaftBottom = -(1 << 20), headTop = shaftTop, headBottom = shaftBottom;
    int topEnd = 0, bottomEnd = 0;
    for (auto [x, y] : ink)
        if (x == left) shaftTop = std::min(shaftTop, y), shaftBottom = std::max(shaftBottom, y);
    for (auto [x, y] : ink) {
        if (y < headTop || (y == headTop && x < topEnd)) headTop = y, topEnd = x;
        if (y > headBottom || (y == headBottom && x < bottomEnd)) headBottom = y, bottomEnd = x;
    }
    return shaftTop - headTop >= 2 && headBottom - shaftBottom >= 2 && right - topEnd >= 2 && right - bottomEnd >= 2;
}

std::string describe(const Member& m, const Drawn& as) {
    char s[160];
    std::snprintf(s, sizeof s, "%s U+%04X at %.2f px, scale %d%s", std::filesystem::path(m.face).filename().c_str(),
                  static_cast<unsigned>(m.code), as.font.sizeBp, as.scale, as.font.embolden > 0 ? ", bold" : "");
    return s;
}

bool drawnAs(const Drawn& d, const Member& m) { return d.font.path == m.face && d.code == m.code; }

// Every fault found in the record: a line each.
std::vector<std::string> faults(const std::vector<Drawn>& census, const HandGlyphs& hand) {
    Drawing drawing;
    std::vector<std::string> found;
    for (const Drawn& d : census) {
        for (const Pair& p : kConfusable) {
            if (!drawnAs(d, p.a) && !drawnAs(d, p.b)) continue;
            const Ink a = drawing.draw(p.a, d, hand), b = drawing.draw(p.b, d, hand);
            if (!a.empty() && !b.empty() && !clearlyDifferent(a, b, d.font.sizeBp * d.scale))
                found.push_back(std::string(p.what) + ": " + describe(p.a, d) + " differ in " +
                                std::to_string(leastDifference(a, b)) + " pixels");
        }
        const auto countAll = [&](const auto& table, int (*measure)(const Ink&), const char* what) {
            for (const Count& c : table)
                if (drawnAs(d, c.glyph)) {
                    const int n = measure(drawing.draw(c.glyph, d, hand));
                    if (n != c.count)
                        found.push_back(describe(c.glyph, d) + ": " + std::to_string(n) + " " + what + ", not " +
                                        std::to_string(c.count));
                }
        };
        countAll(kCounters, counters, "counters");
        countAll(kPieces, pieces, "pieces");
        for (const Count& prime : kPrimes)
            if (drawnAs(d, prime.glyph)) {
                const std::string fault =
                    primeFault(drawing.draw(prime.glyph, d, hand), prime.count, d.font.sizeBp * d.scale);
                if (!fault.empty()) found.push_back(describe(prime.glyph, d) + ": " + fault);
            }
        for (const Member& m : kSymmetric)
            if (drawnAs(d, m) && !symmetric(drawing.draw(m, d, hand)))
                found.push_back(describe(m, d) + ": not symmetric");
        for (const Member& m : kShouldered)
            if (drawnAs(d, m) && topIsOneBar(drawing.draw(m, d, hand)))
                found.push_back(describe(m, d) + ": its top is one bar");
        for (const Member& m : kOpenOnTheBaseline)
            if (drawnAs(d, m) && baselineIsOneBar(drawing.draw(m, d, hand)))
                found.push_back(describe(m, d) + ": its bowl closes in one bar on the baseline");
        for (const Member& m : kLeaning)
            if (drawnAs(d, m) && !leansAwayFromItsMirror(drawing.draw(m, d, hand), d.font.sizeBp * d.scale))
                found.push_back(describe(m, d) + ": the same upside down");
        for (const Member& m : kFlatFooted)
            if (drawnAs(d, m) && d.font.sizeBp * d.scale < 11 && !standsOnAFlatFoot(drawing.draw(m, d, hand)))
                found.push_back(describe(m, d) + ": no flat foot clear at the right");
        for (const Member& arrow : kArrows)
            if (drawnAs(d, arrow) && !hasArrowHead(drawing.draw(arrow, d, hand)))
                found.push_back(describe(arrow, d) + ": no head wider than the shaft");
    }
    return found;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

class ConfusableGlyphs : public testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kMath) || !std::filesystem::exists(kSerif))
            GTEST_SKIP() << "the DejaVu faces are not installed";
    }
};

std::vector<Drawn> deckCensus() { return readCensus(std::string(QUILANE_CARDS_DIR) + "/glyphs-drawn.tsv"); }

TEST_F(ConfusableGlyphs, EveryGlyphTheDecksDrawStaysDistinct) {
    const auto census = deckCensus();
    ASSERT_GT(census.size(), 1000u);
    const auto hand = HandGlyphs::read(std::string(QUILANE_CARDS_DIR) + "/hand-made-glyphs.txt");
    auto found = faults(census, hand);
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    EXPECT_EQ(joined(found), "");
}

// Without the hand-made glyphs, the faces' own bitmaps show every fault
// each check is there for.
TEST_F(ConfusableGlyphs, TheFacesOwnBitmapsShowEachFault) {
    const auto found = faults(deckCensus(), HandGlyphs{});
    const char* const expected[] = {
        "italic n and pi: DejaVuMathTeXGyre.ttf U+1D45B at 9.00 px, scale 1 differ in 4 pixels",
        "italic n and pi: DejaVuMathTeXGyre.ttf U+1D45B at 10.00 px, scale 1 differ in 7 pixels",
        "italic a and alpha: DejaVuMathTeXGyre.ttf U+1D44E at 11.00 px, scale 1 differ in 5 pixels",
        "italic l and I: DejaVuMathTeXGyre.ttf U+1D459 at 15.00 px, scale 1, bold differ in 10 pixels",
        "DejaVuMathTeXGyre.ttf U+1D70B at 13.50 px, scale 1: 1 counters, not 0",
        "DejaVuSerif.ttf U+0036 at 13.50 px, scale 1: 2 counters, not 1",
        "DejaVuMathTeXGyre.ttf U+2032 at 9.00 px, scale 1: a stroke that is no wedge leaning right",
        "DejaVuMathTeXGyre.ttf U+2033 at 9.00 px, scale 1: 1 strokes",
        "DejaVuMathTeXGyre.ttf U+2033 at 9.00 px, scale 2: strokes of different shapes",
        "DejaVuMathTeXGyre.ttf U+2245 at 12.00 px, scale 1: 2 pieces, not 3",
        "DejaVuMathTeXGyre.ttf U+00D7 at 15.00 px, scale 1: not symmetric",
        "DejaVuMathTeXGyre.ttf U+1D45F at 9.45 px, scale 1: its top is one bar",
        "DejaVuMathTeXGyre.ttf U+1D45A at 9.00 px, scale 1: its top is one bar",
        "DejaVuMathTeXGyre.ttf U+1D707 at 9.00 px, scale 1: its bowl closes in one bar on the baseline",
        "DejaVuMathTeXGyre.ttf U+1D6FC at 9.00 px, scale 1: the same upside down",
        "DejaVuMathTeXGyre.ttf U+0032 at 9.00 px, scale 1: no flat foot clear at the right",
        "DejaVuMathTeXGyre.ttf U+0032 at 9.00 px, scale 1, bold: no flat foot clear at the right",
        "DejaVuMathTeXGyre.ttf U+0032 at 10.00 px, scale 1: no flat foot clear at the right",
        "LiberationSerif-Regular.ttf U+006E at 10.00 px, scale 1: its top is one bar",
        "DejaVuMathTeXGyre.ttf U+2192 at 9.00 px, scale 1: no head wider than the shaft",
        "DejaVuMathTeXGyre.ttf U+20D7 at 12.00 px, scale 1: no head wider than the shaft",
    };
    for (const char* fault : expected)
        EXPECT_NE(std::find(found.begin(), found.end(), fault), found.end()) << fault;
}

} // namespace
