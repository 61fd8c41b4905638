// The deck drawn at twice the resolution for 200% screens: what has no
// shape of its own (rules, sketch lines, the page) comes out exactly as the
// card at its own size enlarged, glyphs are drawn anew at twice their size,
// and the pictures are twice their row's size, one bit deep.
#include "bmp_file.h"
#include "deck_scaling.h"
#include "deck_writer.h"
#include "page_rasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

using namespace cardraster;

const char* const kMathFont = "/usr/share/fonts/truetype/dejavu/DejaVuMathTeXGyre.ttf";

// Marks are in the coordinates of the 30 by 16 page the test builds, so new ones have to fit
// inside it. Rules give left, top, width and height; lines give their two end points.
struct MarkCase {
    const char* what;
    std::vector<PlacedRule> rules;
    std::vector<PlacedLine> lines;
    // Level and upright marks on whole pixels come out as the smaller
    // picture enlarged; others follow the page more closely, within a
    // pixel of that.
    bool exactlyEnlarged;
};

// The two-pixel rule covers columns 3 to 22 and rows 4 to 5 when small, so columns 6 to 45 and
// rows 8 to 11 when doubled. The rule at y = 4.2 runs from 8.4 to 11.4 once doubled; rounding that
// need not match rounding first and doubling after, hence the looser comparison.
const MarkCase kMarks[] = {
    {"a hairline rule, thinner than a pixel", {{3, 4, 20, 0.4}}, {}, true},
    {"a rule of two pixels", {{3, 4, 20, 2}}, {}, true},
    {"a narrow upright rule", {{10, 2, 0.3, 12}}, {}, true},
    {"a flat sketch line", {}, {{2, 3, 25, 3}}, true},
    {"a sketch line at 45 degrees", {}, {{2, 1, 16, 15}}, false},
    {"a rule of a pixel and a half", {{3, 4.2, 20, 1.5}}, {}, false},
    {"a rule off the pixel grid", {{2.6, 7.7, 9.1, 2.2}}, {}, false},
    {"a steep sketch line", {}, {{4, 1, 9, 15}}, false},
    {"a shallow sketch line", {}, {{1, 12, 28, 2}}, false},
};

// Ink of `a` with no ink of `b` within `reach` pixels.
int strayInk(const Canvas& a, const Canvas& b, int reach) {
    // The count goes one way: ink that `b` has and `a` lacks goes unnoticed, so callers compare in
    // both directions. A `reach` of 0 accepts only the same pixel, 1 the three by three block
    // around it.
    int stray = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!a.ink(x, y)) continue;
            bool near = false;
            // Both loops stop at the first hit, which also keeps a later blank pixel from
            // overwriting `near`. Along the edges the neighbour's coordinates fall outside `b`, so
            // Canvas::ink has to accept those.
            for (int dy = -reach; dy <= reach && !near; ++dy)
                for (int dx = -reach; dx <= reach && !near; ++dx) near = b.ink(x + dx, y + dy);
            stray += !near;
        }
    return stray;
}

TEST(ScaledDeck, RulesAndLinesAreTheCardAtItsOwnSizeAtTwiceTheResolution) {
    GlyphRenderer single({}), twice({}, 2);
    for (const MarkCase& c : kMarks) {
        SCOPED_TRACE(c.what);
        Deck deck;
        Page& page = deck.pages.emplace_back();
        page.widthBp = 30;
        page.heightBp = 16;
        page.rules = c.rules;
        page.lines = c.lines;
        const Canvas small = rasterizePage(page, 30, 16, single);
        // The factor 2 is in the deck, the canvas size, the renderer and the last argument; change
        // one and the others have to follow.
        const Canvas large = rasterizePage(scaledDeck(deck, 2).pages[0], 60, 32, twice, 2);
        Canvas enlarged(60, 32);
        // Integer division turns each small pixel into a two by two block: ink at (3, 4) sets
        // columns 6 and 7 in rows 8 and 9.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 60; ++x)
                if (small.ink(x / 2, y / 2)) enlarged.set(x, y);
        if (c.exactlyEnlarged) {
            EXPECT_EQ(strayInk(large, enlarged, 0) + strayInk(enlarged, large, 0), 0);
        } else {
            EXPECT_EQ(strayInk(large, enlarged, 1), 0);
            EXPECT_EQ(strayInk(enlarged, large, 1), 0);
        }
    }
}

// A glyph index holds only within its own face, so this opens face 0, as the test's fonts do.
// FreeType gives 0 for a character the font lacks.
uint16_t glyphFor(char32_t code) {
    FT_Library library;
    FT_Init_FreeType(&library);
    FT_Face face;
    FT_New_Face(library, kMathFont, 0, &face);
    const auto glyph = static_cast<uint16_t>(FT_Get_Char_Index(face, code));
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return glyph;
}

TEST(ScaledDeck, GlyphsAreDrawnAtTwiceTheirSizeNotEnlarged) {
    if (!std::filesystem::exists(kMathFont)) GTEST_SKIP() << "DejaVu Math TeX Gyre is not installed";
    const std::vector<NativeFont> fonts{{kMathFont, 0, 15.0}, {kMathFont, 0, 15.0, 1.0, 0.0, 4.0}};
    GlyphRenderer single(fonts), twice(fonts, 2);
    for (char32_t code : {U'x', U'a', U'8', U'∫', U'β'}) {
        SCOPED_TRACE(static_cast<uint32_t>(code));
        const uint16_t glyph = glyphFor(code);
        ASSERT_NE(glyph, 0);
        const RenderedGlyph& small = single.glyph(0, glyph);
        const RenderedGlyph& large = twice.glyph(0, glyph);
        EXPECT_NEAR(large.outline.xMax - large.outline.xMin, 2 * (small.outline.xMax - small.outline.xMin), 0.05);
        EXPECT_NEAR(large.bitmap.height, 2 * small.bitmap.height, 2);
        EXPECT_NEAR(large.bitmap.width, 2 * small.bitmap.width, 2);
        int differing = 0;
        for (int y = 0; y < large.bitmap.height; ++y)
            for (int x = 0; x < large.bitmap.width; ++x) {
                // `large` may exceed twice `small` by up to two pixels: with widths 15 and 7,
                // column 14 maps to column 7, one past the end. The bounds are therefore tested
                // before `at` is called, and anything outside counts as paper.
                const int sx = x / 2, sy = y / 2;
                const bool enlarged = sx < small.bitmap.width && sy < small.bitmap.height && small.bitmap.at(sx, sy);
                differing += large.bitmap.at(x, y) != enlarged;
            }
        EXPECT_GT(differing, 0) << "the glyph at its own size enlarged";
        EXPECT_EQ(twice.glyph(1, glyph).boldShift, 2 * single.glyph(1, glyph).boldShift) << "bold as bold at each scale";
    }
}

TEST(ScaledDeck, PicturesAreTwiceTheirRowsSizeInOneBit) {
    const auto dir = std::filesystem::temp_directory_path() / ("scaled_deck_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);

    std::map<int, CardRow> table;
    for (int n : {1, 2}) {
        CardRow& row = table[n];
        row.number = n;
        row.width = 20;
        row.height = 10;
    }
    table[1].bitsPerPixel = 24;
    table[2].coloursUsed = 2;
    Deck deck;
    for (int card : {1, 2}) {
        Page& page = deck.pages.emplace_back();
        page.card = card;
        page.widthBp = 20;
        page.heightBp = 10;
        page.rules.push_back({2, 4, 5, 2});
    }
    GlyphRenderer glyphs({}, 2);
    const DeckResult result = writeCardPictures(scaledDeck(deck, 2), table, dir.string(), glyphs, 2);
    EXPECT_TRUE(result.refused.empty());
    for (int card : {1, 2}) {
        SCOPED_TRACE(card);
        const BmpFile bmp = readBmpFile((dir / (std::to_string(card) + ".bmp")).string());
        EXPECT_EQ(bmp.width, 40);
        EXPECT_EQ(bmp.height, 20);
        EXPECT_EQ(bmp.bitsPerPixel, 1);
        EXPECT_EQ(bmp.coloursUsed, 0u);
        EXPECT_TRUE(bmp.ink(4, 8) && bmp.ink(13, 11) && !bmp.ink(14, 11) && !bmp.ink(13, 12));
    }

    // A page at the card's own size is not the card at twice the size.
    const DeckResult unscaled = writeCardPictures(deck, table, dir.string(), glyphs, 2);
    ASSERT_EQ(unscaled.refused.size(), 2u);
    EXPECT_EQ(unscaled.refused[0].reason, "page size differs from the card table");
    std::filesystem::remove_all(dir);
}

} // namespace
