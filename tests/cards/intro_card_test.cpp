// The introduction card's text block: four lines of 14 px glyphs whose
// rows start at y = 51, 84, 116 and 149, lines from x = 43 (the first
// indented to x = 72) reaching x = 422, the last ending early.
#include "bmp_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct InkBand {
    int top, bottom, left, right; // inclusive
};

// Groups the picture's inked rows into bands separated by blank rows.
std::vector<InkBand> inkBands(const BmpFile& bmp) {
    std::vector<InkBand> bands;
    bool inBand = false;
    for (int y = 0; y < bmp.height; ++y) {
        int left = bmp.width, right = -1;
        for (int x = 0; x < bmp.width; ++x)
            if (bmp.ink(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        if (right < 0) {
            inBand = false;
            continue;
        }
        if (!inBand) bands.push_back({y, y, left, right});
        InkBand& b = bands.back();
        b.bottom = y;
        b.left = std::min(b.left, left);
        b.right = std::max(b.right, right);
        inBand = true;
    }
    return bands;
}

TEST(IntroductionCard, SetsFourLinesAtTheirRowsAndMargins) {
    const BmpFile bmp = readBmpFile(std::string(QUILANE_CARDS_DIR) + "/472.bmp");
    const std::vector<InkBand> lines = inkBands(bmp);
    ASSERT_EQ(lines.size(), 4u);

    const int tops[] = {51, 84, 116, 149};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        EXPECT_EQ(lines[i].top, tops[i]);
        // 14 px glyphs; a Latin letter's tail may hang one row lower.
        EXPECT_GE(lines[i].bottom - lines[i].top + 1, 14);
        EXPECT_LE(lines[i].bottom - lines[i].top + 1, 15);
    }

    // A glyph's side bearing may leave its first ink a pixel or two in.
    EXPECT_EQ(lines[0].left, 72);
    int leftmost = bmp.width;
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_GE(lines[i].left, 43) << "line " << i + 1;
        EXPECT_LE(lines[i].left, 45) << "line " << i + 1;
        leftmost = std::min(leftmost, lines[i].left);
    }
    EXPECT_EQ(leftmost, 43);

    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(lines[i].right, 422) << "line " << i + 1;
    EXPECT_LT(lines[3].right, 422 - 2 * 15) << "the last line ends early";
}

} // namespace
