// Joins on the pixel grid: wherever the typeset page puts two marks edge
// to edge, the picture must show them joined, whatever fraction of a
// pixel the page's positions carry.
#include "page_rasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>

namespace {

using namespace cardraster;

const char* const kMathFont = "/usr/share/fonts/truetype/dejavu/DejaVuMathTeXGyre.ttf";
const double kFractions[] = {0.0, 0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9};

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

class Joins : public testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kMathFont)) GTEST_SKIP() << "DejaVu Math TeX Gyre is not installed";
    }
    std::vector<NativeFont> fonts{{kMathFont, 0, 15.0}};
};

// Rows [first, last] of the first ink run in column x, from the top.
std::optional<std::pair<int, int>> firstRun(const Canvas& c, int x) {
    for (int y = 0; y < c.height(); ++y)
        if (c.ink(x, y)) {
            int end = y;
            while (c.ink(x, end + 1)) ++end;
            return std::make_pair(y, end);
        }
    return std::nullopt;
}

TEST_F(Joins, RadicalOverbarContinuesTheSignsStrokeWithoutAStep) {
    const uint16_t radical = glyphFor(U'√');
    ASSERT_NE(radical, 0);
    for (double fy : kFractions)
        for (double fx : {0.0, 0.3, 0.7}) {
            SCOPED_TRACE("offset " + std::to_string(fx) + ", " + std::to_string(fy));
            GlyphRenderer renderer(fonts);
            const OutlineBox box = renderer.glyph(0, radical).outline;
            Page page;
            page.glyphs.push_back({0, radical, 10 + fx, 40 + fy});
            // The bar starts at the sign's right edge, its top on the sign's top.
            page.rules.push_back({10 + fx + box.xMax, 40 + fy - box.yMax, 20, 0.6});
            const Canvas canvas = rasterizePage(page, 60, 60, renderer);

            int signRight = -1;
            for (int x = 0; x < 60 && signRight < 0; ++x)
                if (firstRun(canvas, x) && !firstRun(canvas, x + 1)) signRight = x;
            const int barColumn = 10 + static_cast<int>(box.xMax) + 10;
            const auto bar = firstRun(canvas, barColumn);
            ASSERT_TRUE(bar);
            // The columns where sign and bar meet carry the bar's rows exactly.
            int x = barColumn;
            while (x > 0 && firstRun(canvas, x - 1) == bar) --x;
            const auto meeting = firstRun(canvas, x - 1);
            ASSERT_TRUE(meeting);
            EXPECT_EQ(meeting->first, bar->first) << "a step at the top where the bar meets the sign";
            EXPECT_LE(x - 1, barColumn) << signRight;
        }
}

TEST_F(Joins, StackedDelimiterPiecesLeaveNoGap) {
    const uint16_t bar = glyphFor(U'|');
    ASSERT_NE(bar, 0);
    for (double size : {13.3, 15.0, 16.6, 17.5, 21.2})
    for (double fy : kFractions) {
        SCOPED_TRACE("size " + std::to_string(size) + ", offset " + std::to_string(fy));
        GlyphRenderer renderer({{kMathFont, 0, size}});
        const OutlineBox box = renderer.glyph(0, bar).outline;
        const double pieceHeight = box.yMax - box.yMin;
        Page page;
        // Three pieces, each starting where the one above ends in the design.
        for (int i = 0; i < 3; ++i) page.glyphs.push_back({0, bar, 20, 30 + fy + i * pieceHeight});
        const Canvas canvas = rasterizePage(page, 50, 100, renderer);

        int stem = -1;
        for (int x = 0; x < 50 && stem < 0; ++x)
            if (firstRun(canvas, x)) stem = x;
        ASSERT_GE(stem, 0);
        const auto run = firstRun(canvas, stem);
        const int expectedTop = static_cast<int>(std::floor(30 + fy - box.yMax + 0.5));
        EXPECT_NEAR(run->first, expectedTop, 2) << "hinting moves an edge by a pixel or two at most";
        EXPECT_GE(run->second - run->first + 1, static_cast<int>(3 * pieceHeight) - 1)
            << "the stem breaks off at row " << run->second;
    }
}

} // namespace
