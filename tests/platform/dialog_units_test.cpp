#include <gtest/gtest.h>

#include "platform/dialog_units.h"

namespace {

struct MulDivCase {
    int a, b, c, expected;
};

TEST(DialogUnits, MulDivRoundsHalvesAwayFromZero)
{
    const MulDivCase cases[] = {
        {183, 11, 4, 503},   // 503.25
        {53, 27, 8, 179},    // 178.875
        {186, 11, 4, 512},   // 511.5 rounds up
        {78, 27, 8, 263},    // 263.25
        {-186, 11, 4, -512}, // halves move away from zero on both sides
        {5, 1, 2, 3},
        {-5, 1, 2, -3},
        {5, -1, 2, -3},
        {7, 3, -2, -11},     // 10.5 with a negative divisor
        {2000000000, 3, 3, 2000000000},  // the product does not overflow
        {1, 1, 0, -1},       // division by zero answers -1
    };
    for (const auto& c : cases)
        EXPECT_EQ(fw::MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

TEST(DialogUnits, BaseUnitsFromAlphabetWidthAndHeight)
{
    struct Case {
        int width, height, x, y;
    } const cases[] = {
        {572, 27, 11, 27},  // 22 per pair of letters: exactly 11
        {598, 27, 12, 27},  // 11.5 rounds up
        {571, 27, 11, 27},  // 21.96: the pair width truncates, then rounds
        {624, 19, 12, 19},
    };
    for (const auto& c : cases) {
        auto units = fw::dialogBaseUnits(c.width, c.height);
        EXPECT_EQ(units.x, c.x) << c.width;
        EXPECT_EQ(units.y, c.y) << c.height;
    }
    const fw::DialogBaseUnits base{11, 27};
    EXPECT_EQ(fw::unitsToPixelsX(183, base), 503);
    EXPECT_EQ(fw::unitsToPixelsY(53, base), 179);
}

}  // namespace
