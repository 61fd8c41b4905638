/*
 * Checks the committed application icon from its raw bytes, one 255 by 255 image with 32 bits per
 * pixel and a separate 1-bit mask. The fixture loads the file for each test and maps a top-left x
 * and y to the four channel bytes and the mask bit. Size and header fields are pinned first, then
 * the agreement of alpha and mask, then what the picture shows. The pixel tests use the fixed
 * offsets rather than those stored in the file.
 */
#include "resource_bytes.h"

#include <cstdlib>

namespace {

// 255 is the largest size the directory's one-byte width and height can state directly; a 0 there
// stands for 256.
constexpr int kSize = 255;
// At 32 bits per pixel there is no palette, so the pixels follow the header directly, at 22 + 40 =
// 62.
constexpr std::size_t kPixels = kImage + kInfoHeaderSize;
constexpr std::size_t kRowBytes = kSize * 4;
constexpr std::size_t kMaskRowBytes = 32; // 255 bits, padded to 4 bytes
// 255 rows of 1020 bytes put the mask at 62 + 260100 = 260162.
constexpr std::size_t kMask = kPixels + kSize * kRowBytes;

class IconFile : public ::testing::Test {
protected:
    ResourceBytes file = readResource("quilane.ico");

    // Rows are stored bottom-up; x and y here count from the top left.
    std::size_t pixel(int x, int y) const { return kPixels + static_cast<std::size_t>(kSize - 1 - y) * kRowBytes + static_cast<std::size_t>(x) * 4; }
    // The four bytes of a pixel are stored as blue, green, red, alpha, so each accessor adds 0 to
    // 3 to the same base offset.
    int blue(int x, int y) const { return file.u8(pixel(x, y)); }
    int green(int x, int y) const { return file.u8(pixel(x, y) + 1); }
    int red(int x, int y) const { return file.u8(pixel(x, y) + 2); }
    int alpha(int x, int y) const { return file.u8(pixel(x, y) + 3); }
    bool masked(int x, int y) const
    {
        const std::size_t row = kMask + static_cast<std::size_t>(kSize - 1 - y) * kMaskRowBytes;
        // The highest bit of a byte is its leftmost pixel. The last column, x = 254, is bit 1 of
        // byte 31, and the lowest bit of that byte is padding.
        return (file.u8(row + static_cast<std::size_t>(x / 8)) >> (7 - x % 8) & 1) != 0;
    }
};

TEST_F(IconFile, DirectoryAndHeaderDescribeOne255PixelImageWithItsMask)
{
    // 260162 + 255 * 32 = 268322 bytes, which makes the image bytes checked below 268300.
    ASSERT_EQ(file.bytes.size(), kMask + kSize * kMaskRowBytes);
    const auto imageBytes = static_cast<std::uint32_t>(file.bytes.size() - kImage);
    expectFields(file, {
        {"reserved", 0, 2, 0},
        {"type icon", 2, 2, 1},
        {"image count", 4, 2, 1},
        {"width byte", kEntry, 1, 255},
        {"height byte", kEntry + 1, 1, 255},
        {"colour count", kEntry + 2, 1, 0},
        {"entry reserved", kEntry + 3, 1, 0},
        {"planes", kEntry + 4, 2, 1},
        {"bits per pixel", kEntry + 6, 2, 32},
        {"image bytes", kEntry + 8, 4, imageBytes},
        {"image offset", kEntry + 12, 4, kImage},
        {"header size", kImage, 4, kInfoHeaderSize},
        {"bitmap width", kImage + 4, 4, kSize},
        {"bitmap height, image and mask", kImage + 8, 4, 2 * kSize},
        {"bitmap planes", kImage + 12, 2, 1},
        {"bitmap bits", kImage + 14, 2, 32},
        {"compression", kImage + 16, 4, 0},
    });
}

TEST_F(IconFile, AlphaIsBinaryAndAgreesWithTheMask)
{
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const int a = alpha(x, y);
            // The mask has one bit per pixel and cannot express partial transparency, so only the
            // two extremes let both agree exactly.
            ASSERT_TRUE(a == 0 || a == 255) << x << "," << y;
            ASSERT_EQ(masked(x, y), a == 0) << x << "," << y;
            if (a == 0) {
                // The OR is zero only when all three channels are zero, so a transparent pixel
                // must also be black.
                ASSERT_EQ(red(x, y) | green(x, y) | blue(x, y), 0) << x << "," << y;
            }
        }
}

TEST_F(IconFile, CornersAreTransparent)
{
    // Each position in a 12 by 12 block is mirrored into the other three corners, which checks 576
    // pixels.
    constexpr int kCorner = 12;
    for (int y = 0; y < kCorner; ++y)
        for (int x = 0; x < kCorner; ++x)
            for (auto [cx, cy] : {std::pair{x, y}, {kSize - 1 - x, y}, {x, kSize - 1 - y}, {kSize - 1 - x, kSize - 1 - y}})
                ASSERT_EQ(alpha(cx, cy), 0) << cx << "," << cy;
}

// Channel order and row order both show here: the sign must come out orange,
// with its dark brown shadow below and to the right of it.
TEST_F(IconFile, ShowsAnOrangeSignOverADarkShadowBelowRight)
{
    long orange = 0, orangeX = 0, orangeY = 0, shadow = 0, shadowX = 0, shadowY = 0, opaque = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            if (alpha(x, y) == 0)
                continue;
            ++opaque;
            const int r = red(x, y), g = green(x, y), b = blue(x, y);
            // In whole numbers, green must lie between 35% and 85% of red and blue below half of
            // it. For red 240 that allows green 84 to 204 and blue up to 119.
            if (r >= 200 && g * 20 >= r * 7 && g * 20 <= r * 17 && b * 2 < r) {
                ++orange;
                orangeX += x;
                orangeY += y;
            } else if (r < 110 && r > g && g > b) {
                ++shadow;
                shadowX += x;
                shadowY += y;
            }
        }
    // A fifth of the 65025 pixels is 13005.
    ASSERT_GT(opaque, kSize * kSize / 5) << "the sign should fill the icon";
    ASSERT_GT(orange * 5, opaque * 2) << "the sign is orange";
    // At least one opaque pixel in twenty must be shadow. Together with the two assertions above
    // this also keeps both counts above zero for the comparisons of averages.
    ASSERT_GT(shadow * 20, opaque) << "a shadow shows";
    // Compares the average columns shadowX / shadow and orangeX / orange, multiplied out to avoid
    // rounding; the next line does the same for rows.
    EXPECT_GT(shadowX * orange, orangeX * shadow) << "shadow lies to the right";
    EXPECT_GT(shadowY * orange, orangeY * shadow) << "shadow lies below";
}

} // namespace
