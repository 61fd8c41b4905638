/*
 * Checks the committed cursor by decoding its raw bytes, without any image library. The constants
 * lay out one 32 by 32 image: palette, then 4-bit pixels, then a 1-bit mask, each offset built on
 * the one before. The fixture reads the file afresh for each test and turns a top-left x and y
 * into a palette colour and a mask bit. The first test pins size and header fields; the others use
 * the fixed offsets directly, so they rely on that layout.
 */
#include "resource_bytes.h"

namespace {

constexpr int kSize = 32;
constexpr std::size_t kPalette = kImage + kInfoHeaderSize;
// The palette starts at 22 + 40 = 62 and holds 16 entries of 4 bytes, so the pixels start at 126.
constexpr std::size_t kPixels = kPalette + 16 * 4;
constexpr std::size_t kRowBytes = 16;
// 32 rows of 16 bytes put the mask at 126 + 512 = 638. Both row sizes are already multiples of 4,
// so no row has padding.
constexpr std::size_t kMask = kPixels + kSize * kRowBytes;
constexpr std::size_t kMaskRowBytes = 4;

struct Rgb {
    int r, g, b;
};

class CursorFile : public ::testing::Test {
protected:
    ResourceBytes file = readResource("hand.cur");

    // Rows are stored bottom-up; x and y here count from the top left.
    int index(int x, int y) const
    {
        // Two pixels share a byte, the left one in the high half. For x = 5 and y = 0 this reads
        // byte 2 of the last stored row and returns its low half.
        const int byte = file.u8(kPixels + static_cast<std::size_t>(kSize - 1 - y) * kRowBytes + static_cast<std::size_t>(x / 2));
        return x % 2 == 0 ? byte >> 4 : byte & 0xf;
    }
    bool transparent(int x, int y) const
    {
        const std::size_t row = kMask + static_cast<std::size_t>(kSize - 1 - y) * kMaskRowBytes;
        // The leftmost pixel is the highest bit of its byte: x = 10 reads byte 1 and shifts by 5.
        // A set bit means transparent.
        return (file.u8(row + static_cast<std::size_t>(x / 8)) >> (7 - x % 8) & 1) != 0;
    }
    Rgb colour(int x, int y) const
    {
        const std::size_t entry = kPalette + static_cast<std::size_t>(index(x, y)) * 4;
        // A palette entry is stored as blue, green, red and a reserved byte, hence the reversed
        // offsets.
        return {file.u8(entry + 2), file.u8(entry + 1), file.u8(entry)};
    }
};

TEST_F(CursorFile, DirectoryAndHeaderDescribeOne16ColourImageWithItsHotSpot)
{
    // 638 + 32 * 4 = 766 bytes. It is an ASSERT because a file shorter than 22 bytes would make
    // the subtraction below wrap around.
    ASSERT_EQ(file.bytes.size(), kMask + kSize * kMaskRowBytes);
    const auto imageBytes = static_cast<std::uint32_t>(file.bytes.size() - kImage);
    expectFields(file, {
        {"reserved", 0, 2, 0},
        {"type cursor", 2, 2, 2},
        {"image count", 4, 2, 1},
        {"width", kEntry, 1, kSize},
        {"height", kEntry + 1, 1, kSize},
        {"colour count", kEntry + 2, 1, 16},
        {"entry reserved", kEntry + 3, 1, 0},
        {"hot spot x", kEntry + 4, 2, 12},
        {"hot spot y", kEntry + 6, 2, 1},
        {"image bytes", kEntry + 8, 4, imageBytes},
        {"image offset", kEntry + 12, 4, kImage},
        {"header size", kImage, 4, kInfoHeaderSize},
        {"bitmap width", kImage + 4, 4, kSize},
        {"bitmap height, image and mask", kImage + 8, 4, 2 * kSize},
        {"bitmap planes", kImage + 12, 2, 1},
        {"bitmap bits", kImage + 14, 2, 4},
        {"compression", kImage + 16, 4, 0},
    });
}

// The pointer acts at the hot spot, so it must sit on the fingertip's top
// outline: opaque black, clear above, the finger's light skin below.
TEST_F(CursorFile, HotSpotIsTheOpaqueBlackTopOfTheFingertip)
{
    ASSERT_FALSE(transparent(12, 1));
    const Rgb tip = colour(12, 1);
    EXPECT_EQ(tip.r + tip.g + tip.b, 0);
    EXPECT_TRUE(transparent(12, 0));
    ASSERT_FALSE(transparent(12, 2));
    // A sum above 480 means the three channels average more than 160.
    EXPECT_GT(colour(12, 2).r + colour(12, 2).g + colour(12, 2).b, 3 * 160);
    for (int x = 0; x < kSize; ++x)
        EXPECT_TRUE(transparent(x, 0)) << "nothing reaches above the fingertip, x=" << x;
}

// Under a transparent pixel the XOR image must be black, or the screen
// beneath would show through inverted.
TEST_F(CursorFile, TransparentPixelsLeaveTheScreenUnchanged)
{
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (transparent(x, y)) {
                const Rgb c = colour(x, y);
                ASSERT_EQ(c.r + c.g + c.b, 0) << x << "," << y;
            }
}

TEST_F(CursorFile, WhiteHandAboveABlueCuff)
{
    long white = 0, whiteY = 0, blue = 0, blueY = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            if (transparent(x, y))
                continue;
            const Rgb c = colour(x, y);
            if (c.r == 255 && c.g == 255 && c.b == 255) {
                ++white;
                whiteY += y;
            } else if (c.b >= 128 && c.r < 64 && c.g < 64) {
                ++blue;
                blueY += y;
            }
        }
    // Both counts must be above zero for the comparison of average heights below to mean anything.
    ASSERT_GT(white, 100);
    ASSERT_GT(blue, 20);
    // Compares blueY / blue with whiteY / white, multiplied out to avoid integer division. With 30
    // blue pixels at mean row 25 and 200 white at mean row 12, 750 * 200 exceeds 2400 * 30.
    EXPECT_GT(blueY * white, whiteY * blue) << "the cuff is below the hand";
}

} // namespace
