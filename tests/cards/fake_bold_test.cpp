// Fake bold widens strokes to the right without closing the white between
// strokes, inside a glyph or towards its neighbours on the page.
#include "fake_bold.h"
#include "page_rasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace cardraster;

// '#' is the glyph's ink, 'n' a neighbour's, '.' paper.
using Picture = std::vector<std::string>;

struct BoldCase {
    const char* what;
    Picture page;     // the glyph and what stands around it
    int shift;
    Picture expected; // the widened glyph, `shift` columns wider
};

GlyphBitmap glyphOf(const Picture& page) {
    GlyphBitmap b;
    b.height = static_cast<int>(page.size());
    b.width = static_cast<int>(page[0].size());
    for (const std::string& row : page)
        for (char c : row) b.ink.push_back(c == '#');
    return b;
}

Picture pictureOf(const GlyphBitmap& b) {
    Picture rows;
    for (int y = 0; y < b.height; ++y) {
        std::string row;
        for (int x = 0; x < b.width; ++x) row += b.at(x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

const BoldCase kCases[] = {
    {"a stem doubles", {"#..", "#..", "#.."}, 1, {"##..", "##..", "##.."}},
    {"a one-pixel gap stays open", {"#.#.", "#.#."}, 1, {"#.##.", "#.##."}},
    {"a two-pixel gap narrows to one", {"#..#", "#..#"}, 1, {"##.##", "##.##"}},
    {"the gap to a neighbour stays open", {"#.n", "#.n"}, 1, {"#...", "#..."}},
    {"no new diagonal touch", {"..#", "#.."}, 1, {"..##", "#..."}},
    {"a stroke meeting a bar below still widens", {"#...", "####"}, 1, {"##...", "#####"}},
    {"a wider shift stops a pixel short", {"#..#"}, 2, {"##.###"}},
    {"a wider shift fills a wide gap", {"#...#"}, 2, {"###.###"}},
};

TEST(FakeBold, WidensStrokesWithoutClosingGaps) {
    for (const BoldCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const auto ink = [&](int x, int y) {
            return y >= 0 && y < static_cast<int>(c.page.size()) && x >= 0 &&
                   x < static_cast<int>(c.page[y].size()) && c.page[y][x] != '.';
        };
        EXPECT_EQ(pictureOf(embolden(glyphOf(c.page), c.shift, ink)), c.expected);
    }
}

// On a page, the neighbour is another glyph: two bars set a pixel apart
// stay a pixel apart when the left one is bold.
TEST(FakeBold, KeepsAPixelOfWhiteBeforeTheNextGlyph) {
    const char* const font = "/usr/share/fonts/truetype/dejavu/DejaVuMathTeXGyre.ttf";
    if (!std::filesystem::exists(font)) GTEST_SKIP() << "DejaVu Math TeX Gyre is not installed";
    FT_Library library;
    FT_Init_FreeType(&library);
    FT_Face face;
    FT_New_Face(library, font, 0, &face);
    const auto bar = static_cast<uint16_t>(FT_Get_Char_Index(face, U'|'));
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    ASSERT_NE(bar, 0);

    // Font 0 plain, font 1 the same with fake bold.
    GlyphRenderer renderer({{font, 0, 15.0}, {font, 0, 15.0, 1.0, 0.0, 4.0}});
    ASSERT_EQ(renderer.glyph(1, bar).boldShift, 1);
    const GlyphBitmap& plain = renderer.glyph(0, bar).bitmap;
    const int y = 20;
    for (int gap : {1, 2}) {
        SCOPED_TRACE("gap " + std::to_string(gap));
        Page page;
        page.glyphs.push_back({1, bar, 10.0, 20.0});
        page.glyphs.push_back({0, bar, 10.0 + plain.width + gap, 20.0});
        const Canvas canvas = rasterizePage(page, 50, 30, renderer);
        std::string row;
        for (int x = 0; x < canvas.width(); ++x) row += canvas.ink(x, y - 5) ? '#' : '.';
        const std::string stem(static_cast<size_t>(plain.width), '#');
        // The bold bar is a pixel wider only where that leaves white.
        const std::string expected = gap == 1 ? stem + "." + stem : stem + "#." + stem;
        EXPECT_NE(row.find(expected), std::string::npos) << row;
    }
}

} // namespace
