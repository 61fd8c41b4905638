/*
 * Feeds small hand-made bitmaps to the packed DIB decoder and compares size and pixels with
 * expected values. Each table row sets only the layout fields it needs, the builder packs them
 * into bytes, and a single loop decodes them. Between them the rows cover row order, padding,
 * palettes, bit masks and alpha.
 */
#include "platform/resources/dib.h"

#include <gtest/gtest.h>

#include "dib_builder.h"

namespace fw::res {
namespace {

constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF,
                        kBlack = 0xFF000000;

// The expected height is positive even where the layout's is negative, since the sign only tells
// the order of the stored rows.
struct PixelCase {
    const char* name;
    DibLayout dib;
    int width, height;
    // Colours are 0xAARRGGBB. In the first case 0xA0 starts with bits 1, 0, 1, which is blue, red,
    // blue; being the first row stored bottom-up, it comes last here.
    std::vector<std::uint32_t> argb;  // top row first
};

// Palette entries are blue, green, red, unused; padding bytes are 0xEE so
// that reading them shows.
const PixelCase kPixelCases[] = {
    {"1 bit, bottom-up",
     {.width = 3, .height = 2, .bitCount = 1, .tables = {0, 0, 255, 0, 255, 0, 0, 0},
      .pixels = {0xA0, 0xEE, 0xEE, 0xEE, 0x60, 0xEE, 0xEE, 0xEE}},
     3, 2, {kRed, kBlue, kBlue, kBlue, kRed, kBlue}},
    {"1 bit, top-down",
     {.width = 3, .height = -2, .bitCount = 1, .tables = {0, 0, 255, 0, 255, 0, 0, 0},
      .pixels = {0xA0, 0xEE, 0xEE, 0xEE, 0x60, 0xEE, 0xEE, 0xEE}},
     3, 2, {kBlue, kRed, kBlue, kRed, kBlue, kBlue}},
    {"1 bit, ninth pixel in the second byte",
     {.width = 9, .height = 1, .bitCount = 1, .tables = {0, 0, 0, 0, 255, 255, 255, 0},
      .pixels = {0x7F, 0x80, 0xEE, 0xEE}},
     9, 1, {kBlack, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite}},
    {"4 bits, index past a shortened palette is black",
     {.width = 3, .height = 1, .bitCount = 4, .coloursUsed = 2, .tables = {0, 255, 0, 0, 255, 255, 255, 0},
      .pixels = {0x10, 0xFE, 0xEE, 0xEE}},
     3, 1, {kWhite, kGreen, kBlack}},
    {"8 bits, one pixel per padded row",
     {.width = 1, .height = 2, .bitCount = 8, .coloursUsed = 3, .tables = {1, 1, 1, 0, 2, 2, 2, 0, 3, 3, 3, 0},
      .pixels = {2, 0xEE, 0xEE, 0xEE, 1, 0xEE, 0xEE, 0xEE}},
     1, 2, {0xFF020202, 0xFF030303}},
    {"24 bits, rows padded to 4 bytes",
     {.width = 2, .height = 2, .bitCount = 24,
      .pixels = {1, 2, 3, 4, 5, 6, 0xEE, 0xEE, 7, 8, 9, 10, 11, 12, 0xEE, 0xEE}},
     2, 2, {0xFF090807, 0xFF0C0B0A, 0xFF030201, 0xFF060504}},
    {"24 bits after a stated palette",
     {.width = 1, .height = 1, .bitCount = 24, .coloursUsed = 1, .tables = {0xEE, 0xEE, 0xEE, 0xEE},
      .pixels = {1, 2, 3, 0xEE}},
     1, 1, {0xFF030201}},
    {"24 bits with a version 4 header",
     {.headerSize = 108, .width = 1, .height = 1, .bitCount = 24, .pixels = {1, 2, 3, 0xEE}},
     1, 1, {0xFF030201}},
    {"32 bits keep their alpha",
     {.width = 2, .height = -1, .bitCount = 32, .pixels = {1, 2, 3, 0x80, 4, 5, 6, 0}},
     2, 1, {0x80030201, 0x00060504}},
    {"32-bit fields after a short header are opaque",
     {.width = 1, .height = 1, .bitCount = 32, .compression = 3,
      .tables = {0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0}, .pixels = {0x11, 0x22, 0x33, 0x44}},
     1, 1, {0xFF112233}},
    {"32-bit fields with an alpha mask in a version 5 header",
     {.headerSize = 124, .width = 1, .height = 1, .bitCount = 32, .compression = 3,
      .headerTail = {0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0xFF}, .pixels = {0x11, 0x22, 0x33, 0x44}},
     1, 1, {0x44332211}},
    {"32-bit fields of 5 bits are scaled to 8",
     {.width = 1, .height = 1, .bitCount = 32, .compression = 3,
      .tables = {0x00, 0x7C, 0, 0, 0xE0, 0x03, 0, 0, 0x1F, 0, 0, 0}, .pixels = {0x1F, 0x7C, 0, 0}},
     1, 1, {0xFFFF00FF}},
};

// In the 5-bit case the pixel is 0x7C1F: red and blue are both 31, the largest 5-bit value, and
// must become 255, not 248 as a plain shift would give.
TEST(DecodePackedDib, DecodesPixels)
{
    for (const PixelCase& c : kPixelCases) {
        SCOPED_TRACE(c.name);
        // The packed bytes are a temporary that ends with this statement, so the checks below also
        // need the image to own its pixels.
        const auto image = decodePackedDib(packDib(c.dib));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, c.width);
        EXPECT_EQ(image->height, c.height);
        EXPECT_EQ(image->argb, c.argb);
    }
}

} // namespace
} // namespace fw::res
