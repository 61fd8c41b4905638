// Placing hinted glyphs at the typesetter's unhinted positions: the white
// at signs comes out even, glyphs stay within a pixel of the design and
// never run into each other.
#include "glyph_placement.h"
#include "math_font.h"
#include "units.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace cardraster;

struct PixelRectForTest {
    int left, top, right, bottom; // right and bottom exclusive
};

const char* const kUprightFont = "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf";
const double kFractions[] = {0.0, 0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9};
constexpr double kSize = 15.0;
constexpr double kSignSpace = 2.08; // 2.5 mu at 15 px, as \tightmath sets it

struct FaceGlyph {
    uint16_t index;
    double advance; // unhinted, in pixels
};

FaceGlyph faceGlyph(char32_t code) {
    FT_Library library;
    FT_Init_FreeType(&library);
    FT_Face face;
    FT_New_Face(library, kUprightFont, 0, &face);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(kSize));
    const auto index = static_cast<uint16_t>(FT_Get_Char_Index(face, code));
    FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING);
    const double advance = face->glyph->linearHoriAdvance / 65536.0;
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return {index, advance};
}

struct InkSpan {
    int left, right; // inclusive canvas columns
};

InkSpan inkSpan(const GlyphOnCanvas& g) {
    const GlyphBitmap& b = g.rendered->bitmap;
    InkSpan span{b.width, -1};
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (b.at(x, y)) {
                span.left = std::min(span.left, x);
                span.right = std::max(span.right, x);
            }
    return {g.left + span.left, g.left + span.right};
}

class Placement : public testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kUprightFont)) GTEST_SKIP() << "Liberation Serif is not installed";
    }
    GlyphRenderer renderer{{{kUprightFont, 0, kSize}}};
};

TEST_F(Placement, WhiteAtSignsIsEvenAndInkStaysWithinAPixelOfTheDesign) {
    // 1 + 2 + ... + 9 as the typesetter spaces it: unhinted advances, the
    // same space on both sides of every sign.
    std::vector<FaceGlyph> row;
    for (char32_t digit = U'1'; digit <= U'9'; ++digit) {
        if (digit > U'1') row.push_back(faceGlyph(U'+'));
        row.push_back(faceGlyph(digit));
    }
    for (double start : kFractions) {
        SCOPED_TRACE("start " + std::to_string(start));
        std::vector<PlacedGlyph> glyphs;
        double pen = 6 + start;
        for (size_t i = 0; i < row.size(); ++i) {
            const bool sign = i % 2 == 1;
            if (sign) pen += kSignSpace;
            glyphs.push_back({0, row[i].index, pen, 24.0});
            pen += row[i].advance + (sign ? kSignSpace : 0);
        }
        const auto placed = placeGlyphs(glyphs, renderer);
        int narrowest = 100, widest = 0;
        for (size_t i = 0; i < placed.size(); ++i) {
            const InkSpan ink = inkSpan(placed[i]);
            const OutlineBox& design = placed[i].rendered->outline;
            const double designCentre = glyphs[i].x + (design.xMin + design.xMax) / 2;
            EXPECT_LE(std::abs((ink.left + ink.right + 1) / 2.0 - designCentre), 1.0) << "glyph " << i;
            if (i == 0) continue;
            const int white = ink.left - inkSpan(placed[i - 1]).right - 1;
            narrowest = std::min(narrowest, white);
            widest = std::max(widest, white);
        }
        EXPECT_LE(widest - narrowest, 1) << "white beside the signs from " << narrowest << " to " << widest << " px";
    }
}

TEST_F(Placement, NeverMovesAGlyphIntoItsNeighbour) {
    // A bar one or two pixels left of a plus, at every fraction of a
    // pixel; the plus's hinted ink lies off its design, so it wants to
    // move, sometimes towards the bar.
    const FaceGlyph bar = faceGlyph(U'|'), plus = faceGlyph(U'+');
    const GlyphBitmap& barBitmap = renderer.glyph(0, bar.index).bitmap;
    int movedTowardsBar = 0;
    for (int gap : {1, 2})
        for (double fraction : kFractions) {
            SCOPED_TRACE("gap " + std::to_string(gap) + ", fraction " + std::to_string(fraction));
            const double plusX = 30 + fraction;
            const std::vector<PlacedGlyph> alone{{0, plus.index, plusX, 24.0}};
            const int plusLeft = inkSpan(placeGlyphs(alone, renderer)[0]).left;
            const int plusLeftOnOrigin = snap(plusX) + renderer.glyph(0, plus.index).bitmap.left;
            if (plusLeft < plusLeftOnOrigin) ++movedTowardsBar;
            // The bar's ink ends `gap` white pixels before the plus's ink on its origin.
            const double barX = plusLeftOnOrigin - gap - barBitmap.left - barBitmap.width;
            const std::vector<PlacedGlyph> pair{{0, bar.index, barX, 24.0}, {0, plus.index, plusX, 24.0}};
            const auto placed = placeGlyphs(pair, renderer);
            EXPECT_GE(inkSpan(placed[1]).left - inkSpan(placed[0]).right - 1, 1);
        }
    EXPECT_GT(movedTowardsBar, 0) << "no case where the plus would move towards the bar";
}

// Keeping the design's white: glyphs as solid blocks of ink, each bitmap
// exactly its design box, so that the design white is what the case says.
struct Block {
    double x, y;       // design box's left and top, in pixels
    int width, height; // ink, in pixels
    int left, top;     // where it is drawn
};

struct WhiteCase {
    const char* what;
    std::vector<Block> blocks;
    std::vector<PixelRectForTest> rules; // ink the glyphs must not run into
    std::vector<std::pair<int, int>> expectedMoves; // per block: columns right, rows down
};

class KeepWhite : public testing::TestWithParam<WhiteCase> {};

TEST_P(KeepWhite, MovesAGlyphAPixelOnlyWhereTheDesignHasWhite) {
    const WhiteCase& c = GetParam();
    SCOPED_TRACE(c.what);
    std::vector<PlacedGlyph> placed(c.blocks.size());
    std::vector<RenderedGlyph> rendered(c.blocks.size());
    std::vector<GlyphOnCanvas> glyphs;
    for (size_t i = 0; i < c.blocks.size(); ++i) {
        const Block& b = c.blocks[i];
        placed[i] = {0, 0, b.x, b.y + b.height};
        RenderedGlyph& r = rendered[i];
        r.bitmap = {0, b.height, b.width, b.height, std::vector<uint8_t>(static_cast<size_t>(b.width * b.height), 1)};
        r.outline = {0, 0, static_cast<double>(b.width), static_cast<double>(b.height)};
    }
    for (size_t i = 0; i < c.blocks.size(); ++i)
        glyphs.push_back({&placed[i], &rendered[i], c.blocks[i].left, c.blocks[i].top, &rendered[i].bitmap});
    Canvas rules(60, 30);
    for (const PixelRectForTest& r : c.rules)
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) rules.set(x, y);
    keepWhiteBetween(glyphs, rules);
    for (size_t i = 0; i < c.blocks.size(); ++i) {
        EXPECT_EQ(glyphs[i].left - c.blocks[i].left, c.expectedMoves[i].first) << "block " << i;
        EXPECT_EQ(glyphs[i].top - c.blocks[i].top, c.expectedMoves[i].second) << "block " << i;
    }
}

// Two blocks 3 px wide: the design has a pixel of white between them, the
// grid none (ink in adjacent columns).
INSTANTIATE_TEST_SUITE_P(
    Cases, KeepWhite,
    testing::Values(
        WhiteCase{"apart in the design, touching: the later goes right", {{10, 5, 3, 5, 10, 5}, {14, 5, 3, 5, 13, 5}}, {}, {{0, 0}, {1, 0}}},
        WhiteCase{"the next glyph a pixel on goes along",
                  {{10, 5, 3, 5, 10, 5}, {14, 5, 3, 5, 13, 5}, {18, 5, 3, 5, 17, 5}}, {}, {{0, 0}, {1, 0}, {1, 0}}},
        WhiteCase{"blocked on the right: the earlier goes left",
                  {{10, 5, 3, 5, 10, 5}, {14, 5, 3, 5, 13, 5}}, {{17, 0, 18, 20}}, {{-1, 0}, {0, 0}}},
        WhiteCase{"blocked on both sides: nothing moves",
                  {{10, 5, 3, 5, 10, 5}, {14, 5, 3, 5, 13, 5}}, {{17, 0, 18, 20}, {8, 0, 9, 20}}, {{0, 0}, {0, 0}}},
        WhiteCase{"a move that would touch a glyph above is not made",
                  {{10, 5, 3, 5, 10, 5}, {14, 5, 3, 5, 13, 5}, {15, 1, 3, 3, 17, 2}}, {{8, 0, 9, 20}},
                  {{0, 0}, {0, 0}, {0, 0}}},
        WhiteCase{"meant to join (closer than half a pixel): left as they are",
                  {{10, 5, 3, 5, 10, 5}, {13.3, 5, 3, 5, 13, 5}}, {}, {{0, 0}, {0, 0}}},
        WhiteCase{"an accent a pixel above its letter in the design, touching: it goes up",
                  {{10, 10, 4, 5, 10, 10}, {10, 6, 4, 3, 10, 7}}, {}, {{0, 0}, {0, -1}}}),
    [](const testing::TestParamInfo<WhiteCase>& info) { return "case" + std::to_string(info.index); });

// Pieces of one assembled sign (a stacked delimiter, an arrow built of a
// shaft and a head) in the math face, whose auto-hinting moves each
// piece's ink off its design by its own amount, each piece with a letter
// beside it at its own distance, so that every piece alone would take
// the column that evens its own line's white.
struct SignCase {
    const char* what;
    std::u32string pieces; // from the top, or from the left
    bool stacked;          // pieces one above the other, or side by side
};

// TeX overlaps the pieces it assembles a little.
constexpr double kPieceOverlap = 0.3;

class AssembledSign : public testing::TestWithParam<SignCase> {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(cardtest::kMathFont)) GTEST_SKIP() << "DejaVu Math TeX Gyre is not installed";
    }
    GlyphRenderer renderer{{{cardtest::kMathFont, 0, 12.0}}};
};

TEST_P(AssembledSign, PiecesShareOneColumnCorrection) {
    const SignCase& c = GetParam();
    const uint16_t letter = cardtest::mathGlyph(U'x');
    ASSERT_NE(letter, 0);
    int pieceShiftsDiffered = 0;
    for (double start : kFractions) {
        SCOPED_TRACE(std::string(c.what) + ", start " + std::to_string(start));
        std::vector<PlacedGlyph> glyphs;
        for (char32_t code : c.pieces) {
            const uint16_t glyph = cardtest::mathGlyph(code);
            ASSERT_NE(glyph, 0);
            const OutlineBox& box = renderer.glyph(0, glyph).outline;
            PlacedGlyph p{0, glyph, 20 + start, 40};
            if (!glyphs.empty()) {
                const PlacedGlyph& last = glyphs.back();
                const OutlineBox& lastBox = renderer.glyph(0, last.glyph).outline;
                if (c.stacked) p.y = last.y - lastBox.yMin - kPieceOverlap + box.yMax;
                else p.x = last.x + lastBox.xMax - kPieceOverlap - box.xMin;
            }
            glyphs.push_back(p);
        }
        // A letter after each piece of a stack, on its line, a quarter of a
        // pixel further off each time; after an arrow, one letter.
        for (size_t i = 0; i < (c.stacked ? c.pieces.size() : 1); ++i) {
            const PlacedGlyph& p = glyphs[c.stacked ? i : c.pieces.size() - 1];
            const OutlineBox& box = renderer.glyph(0, p.glyph).outline;
            glyphs.push_back({0, letter, p.x + box.xMax + 1.5 + 0.25 * static_cast<double>(i), p.y});
        }
        const auto placed = placeGlyphs(glyphs, renderer);
        std::vector<int> shifts;
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            const GlyphBitmap& b = placed[i].rendered->bitmap;
            shifts.push_back(placed[i].left - (snap(glyphs[i].x) + b.left));
        }
        for (size_t i = 1; i < shifts.size(); ++i)
            EXPECT_EQ(shifts[i], shifts[0]) << "piece " << i << " moved apart from piece 0";
        // Alone, each piece would have gone its own way somewhere.
        for (size_t i = 1; i < c.pieces.size(); ++i) {
            const std::vector<PlacedGlyph> alone{glyphs[i], glyphs[c.stacked ? c.pieces.size() + i : c.pieces.size()]};
            const std::vector<PlacedGlyph> first{glyphs[0], glyphs[c.pieces.size()]};
            const int own = placeGlyphs(alone, renderer)[0].left - (snap(glyphs[i].x) + placed[i].rendered->bitmap.left);
            const int firstOwn = placeGlyphs(first, renderer)[0].left - (snap(glyphs[0].x) + placed[0].rendered->bitmap.left);
            if (own != firstOwn) ++pieceShiftsDiffered;
        }
    }
    EXPECT_GT(pieceShiftsDiffered, 0) << "no case where the pieces alone would take different columns";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AssembledSign,
    testing::Values(SignCase{"a bracket stacked from top, extensions and bottom", U"⎡⎢⎢⎣", true},
                    SignCase{"a bar stacked from extensions", U"⎪⎪⎪⎪", true},
                    SignCase{"a parenthesis stacked from hooks and extensions", U"⎛⎜⎜⎝", true},
                    SignCase{"an arrow from two shafts and a head", U"−−→", false}),
    [](const testing::TestParamInfo<SignCase>& info) { return "case" + std::to_string(info.index); });

} // namespace
