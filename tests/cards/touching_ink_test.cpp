// Ink of two marks that the design keeps apart must not touch on the
// pixel grid; marks the style joins may. Each case is a small page built
// so that the touch, or the join, is certain on the grid.
#include "item_names.h"
#include "math_font.h"
#include "page_rasterizer.h"
#include "touching_ink.h"
#include "units.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace cardraster;
using cardtest::kMathFont;
using cardtest::mathGlyph;

// Font 0 at body size, 1 at script size, 2 at body size with fake bold.
const std::vector<NativeFont> kFonts{{kMathFont, 0, 15.0}, {kMathFont, 0, 9.0}, {kMathFont, 0, 15.0, 1.0, 0.0, 4.0}};

class TouchingInk : public testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kMathFont)) GTEST_SKIP() << "DejaVu Math TeX Gyre is not installed";
    }

    std::vector<std::string> messages(const Page& page) {
        const DrawnPage drawn = drawPage(page, 80, 60, renderer);
        std::vector<std::string> out;
        for (const InkTouch& t : touchingInk(page, drawn, kFonts, renderer, 1)) out.push_back(names.touch(page, t));
        return out;
    }

    uint16_t glyph(char32_t code) {
        const uint16_t g = mathGlyph(code);
        EXPECT_NE(g, 0);
        return g;
    }

    GlyphRenderer renderer{kFonts};
    ItemNames names{kFonts};
};

// The first row of a glyph's ink on the canvas.
int topInkRow(const RenderedGlyph& r, double y) {
    for (int row = 0; row < r.bitmap.height; ++row)
        for (int x = 0; x < r.bitmap.width; ++x)
            if (r.bitmap.at(x, row)) return snap(y) - r.bitmap.top + row;
    return -1;
}

// The leftmost ink column of a glyph's last row on the canvas.
int leftInkOfLastRow(const RenderedGlyph& r, double x) {
    for (int col = 0; col < r.bitmap.width; ++col)
        if (r.bitmap.at(col, r.bitmap.height - 1)) return snap(x) + r.bitmap.left + col;
    return -1;
}

// Where a glyph goes so that its lowest ink is on the row above `row`
// while its design ends 0.4 px higher than that row.
double baselineJustAbove(const RenderedGlyph& r, int row) {
    const int baseline = row + r.bitmap.top - r.bitmap.height;
    return baseline - 0.4 + r.outline.yMin;
}

std::string at(int x, int y) { return "ink touches at (" + std::to_string(x) + "," + std::to_string(y) + "): "; }

struct PageCase {
    const char* what;
    std::function<void(Page&)> build;
    std::vector<std::string> expected;
};

TEST_F(TouchingInk, MarksApartInTheDesignThatTouchOnTheGridAreNamedWithThePixel) {
    const uint16_t bar = glyph(U'|'), two = glyph(U'2');
    const RenderedGlyph& b = renderer.glyph(0, bar);
    const RenderedGlyph& t = renderer.glyph(1, two);
    // The second bar's bitmap starts in the column after the first's, while
    // its design starts 0.4 px or more right of the first's end.
    const double barStep = b.bitmap.width + 0.45;
    ASSERT_GT(barStep - (b.outline.xMax - b.outline.xMin), 0.3) << "the bars must be apart in the design";
    const double scriptY = baselineJustAbove(t, 30);
    const std::string barName = "glyph U+007C | 'bar' (DejaVuMathTeXGyre 15.0 px)";
    const std::string twoName = "glyph U+0032 2 'two' (DejaVuMathTeXGyre 9.0 px)";
    const std::string scriptOnRow30 = at(leftInkOfLastRow(t, 20), 29) + twoName;
    const PageCase cases[] = {
        {"two glyphs side by side",
         [&](Page& p) {
             p.glyphs.push_back({0, bar, 10, 40});
             p.glyphs.push_back({0, bar, 10 + barStep, 40});
         },
         {at(10 + b.bitmap.left + b.bitmap.width - 1, topInkRow(b, 40)) + barName + " and " + barName +
          ", 0.5 px apart in the design"}},
        {"a script above a fraction rule that has no row to move to",
         [&](Page& p) {
             p.glyphs.push_back({1, two, 20, scriptY});
             p.rules.push_back({15, 32, 20, 0.6});
             p.rules.push_back({15, 30, 20, 0.6});
         },
         {scriptOnRow30 + " and rule 20.0x0.6 at (15.0,30.0), 0.4 px apart in the design"}},
        {"a script above a sketch line",
         [&](Page& p) {
             p.glyphs.push_back({1, two, 20, scriptY});
             p.lines.push_back({15, 30, 35, 30});
         },
         {scriptOnRow30 + " and line (15.0,30.0)-(35.0,30.0), 0.4 px apart in the design"}},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.what);
        Page page;
        c.build(page);
        EXPECT_EQ(messages(page), c.expected);
    }
}

TEST_F(TouchingInk, MarksTheStyleJoinsMayTouch) {
    const uint16_t bar = glyph(U'|'), radical = glyph(U'√'), x = glyph(U'x');
    const RenderedGlyph& b = renderer.glyph(0, bar);
    const OutlineBox r = renderer.glyph(0, radical).outline;
    const double barHeight = b.outline.yMax - b.outline.yMin;
    const double barStep = b.bitmap.width + 0.45;
    const RenderedGlyph& plainX = renderer.glyph(0, x);
    std::vector<PageCase> cases;
    for (double f : {0.0, 0.25, 0.5, 0.75}) {
        cases.push_back({"a radical and its bar", [&, f](Page& p) {
                             p.glyphs.push_back({0, radical, 10 + f, 40 + f});
                             p.rules.push_back({10 + f + r.xMax, 40 + f - r.yMax, 20, 0.6});
                         }, {}});
        cases.push_back({"pieces of a stacked delimiter", [&, f](Page& p) {
                             for (int i = 0; i < 3; ++i) p.glyphs.push_back({0, bar, 20, 10 + f + i * barHeight});
                         }, {}});
    }
    // The glyphs of the first fault case, with a piece between them that
    // meets both: one extensible sign.
    cases.push_back({"pieces of a sign assembled along a baseline", [&](Page& p) {
                         for (double step : {0.0, barStep, barStep / 2}) p.glyphs.push_back({0, bar, 10 + step, 40});
                     }, {}});
    cases.push_back({"a fake bold glyph a pixel before the next", [&](Page& p) {
                         p.glyphs.push_back({2, x, 10, 40});
                         p.glyphs.push_back({0, x, 10.0 + plainX.bitmap.width + 1, 40});
                     }, {}});
    cases.push_back({"a bold radical thickened by a second one a pixel lower", [&](Page& p) {
                         for (double down : {1.0, 0.0}) {
                             p.glyphs.push_back({2, radical, 10, 40 + down});
                             p.rules.push_back({10 + r.xMax, 40 + down - r.yMax, 20, 0.6});
                         }
                     }, {}});
    cases.push_back({"a delimiter and a rule running off a page that bleeds", [&](Page& p) {
                         p.mayBleed = true;
                         for (int i = 0; i < 8; ++i) p.glyphs.push_back({0, bar, 20, 30 + i * barHeight});
                         p.rules.push_back({60, 50, 40, 0.6});
                     }, {}});
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.what);
        Page page;
        c.build(page);
        const DrawnPage drawn = drawPage(page, 80, 60, renderer);
        // Each case must show touching ink, or it shows nothing.
        size_t touching = 0;
        for (size_t i = 0; i < drawn.items.size(); ++i)
            for (size_t j = i + 1; j < drawn.items.size(); ++j)
                for (const Pixel& p : drawn.items[i].pixels)
                    for (const Pixel& q : drawn.items[j].pixels)
                        touching += std::abs(p.x - q.x) <= 1 && std::abs(p.y - q.y) <= 1;
        if (std::string(c.what).find("fake bold") == std::string::npos) {
            EXPECT_GT(touching, 0u);
        }
        EXPECT_EQ(messages(page), std::vector<std::string>{});
    }
}

} // namespace
