// Stems of the faces whose one-bit hinting mixes stem widths (the
// auto-hinted math face, the upright Roman): letters and digits at body
// sizes must come out with stems of one even pixel, not a mix of one and
// two.
#include "glyph_renderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace cardraster;

const char* const kMathFont = "/usr/share/fonts/truetype/dejavu/DejaVuMathTeXGyre.ttf";
const char* const kUprightFont = "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf";

uint16_t glyphFor(const char* font, char32_t code) {
    FT_Library library;
    FT_Init_FreeType(&library);
    FT_Face face;
    FT_New_Face(library, font, 0, &face);
    const auto glyph = static_cast<uint16_t>(FT_Get_Char_Index(face, code));
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return glyph;
}

struct Run {
    int left, right; // inclusive
    bool operator==(const Run&) const = default;
};

std::vector<Run> runsInRow(const GlyphBitmap& b, int y) {
    std::vector<Run> runs;
    for (int x = 0; x < b.width; ++x) {
        if (!b.at(x, y)) continue;
        if (runs.empty() || runs.back().right != x - 1) runs.push_back({x, x});
        else runs.back().right = x;
    }
    return runs;
}

// The widest vertical stem: a run of ink that stands unchanged in the rows
// above and below is a stem's cross-section (curves and slanted strokes
// shift from row to row, bars do not span three rows).
int widestStem(const GlyphBitmap& b) {
    int widest = 0;
    for (int y = 1; y + 1 < b.height; ++y) {
        const auto above = runsInRow(b, y - 1), below = runsInRow(b, y + 1);
        for (const Run& r : runsInRow(b, y))
            if (std::find(above.begin(), above.end(), r) != above.end() &&
                std::find(below.begin(), below.end(), r) != below.end())
                widest = std::max(widest, r.right - r.left + 1);
    }
    return widest;
}

struct StemCase {
    const char* face;
    std::vector<double> sizes;
    std::u32string codes;
};

TEST(Stems, LettersAndDigitsHaveNoStemWiderThanAPixelAtBodySizes) {
    const StemCase cases[] = {
        // Italic a, b, c, d, n, o and upright digits: round and straight stems.
        {kMathFont, {14, 15, 16}, U"\U0001D44E\U0001D44F\U0001D450\U0001D451\U0001D45B\U0001D45C01689"},
        // Upright formulas and their scripts from 12 px.
        {kUprightFont, {12, 15, 16}, U"0123456789abdhnpqu"},
    };
    for (const StemCase& c : cases)
        if (!std::filesystem::exists(c.face)) GTEST_SKIP() << c.face << " is not installed";
    for (const StemCase& c : cases) {
        for (double size : c.sizes) {
            GlyphRenderer renderer({{c.face, 0, size}});
            for (char32_t code : c.codes) {
                SCOPED_TRACE(std::string(c.face) + ", size " + std::to_string(size) + ", U+" +
                             std::to_string(static_cast<unsigned>(code)));
                const uint16_t glyph = glyphFor(c.face, code);
                ASSERT_NE(glyph, 0);
                EXPECT_LE(widestStem(renderer.glyph(0, glyph).bitmap), 1);
            }
        }
    }
}

} // namespace
