// The encoder against the independent reader: row padding, bit order and
// the bottom-up row order at widths around the padding boundaries.
#include "bmp_file.h"
#include "bmp_writer.h"

#include <gtest/gtest.h>

namespace {

using cardraster::Canvas;

TEST(BmpWriter, KeepsEveryPixelWhereItWasAtAnyWidthAndDepth) {
    // Widths 31, 32 and 33 at 1 bit take rows of 4, 4 and 8 bytes. At 24 bits, widths 1, 3 and 5
    // need 1, 3 and 1 padding bytes.
    const struct {
        int width, height, bits;
    } cases[] = {{1, 1, 1}, {7, 3, 1}, {31, 2, 1}, {32, 2, 1}, {33, 5, 1}, {1, 1, 24}, {3, 4, 24}, {5, 2, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + "@" + std::to_string(c.bits));
        Canvas canvas(c.width, c.height);
        // An asymmetric pattern shows flips and shifts.
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                if ((x * 3 + y * 5) % 7 < 3 && !(x == 0 && y == 0)) canvas.set(x, y);
        // The canvas goes through the encoder and back through the separate parser, so a mistake
        // must be in both to stay hidden.
        const BmpFile bmp = parseBmp(cardraster::encodeBmp(canvas, {c.bits, 0}));
        // For 33 by 5 at 1 bit this is 8 * 5 = 40: padding counts towards the image size.
        EXPECT_EQ(bmp.imageSize, static_cast<uint32_t>((c.width * c.bits + 31) / 32 * 4 * c.height));
        EXPECT_EQ(bmp.actualFileSize, bmp.fileSize);
        // Has to stop the test on failure, because at() indexes the pixels without a bounds check.
        ASSERT_EQ(bmp.pixels.size(), static_cast<size_t>(c.width) * c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                ASSERT_EQ(bmp.at(x, y), canvas.ink(x, y) ? 0x000000u : 0xffffffu) << x << "," << y;
    }
}

TEST(BmpWriter, WritesTheColourCountIntoBothFields) {
    Canvas canvas(8, 8);
    const BmpFile bmp = parseBmp(cardraster::encodeBmp(canvas, {1, 2}));
    EXPECT_EQ(bmp.coloursUsed, 2u);
    EXPECT_EQ(bmp.coloursImportant, 2u);
    // The parser works out the palette length from the pixel offset, not from the colour count, so
    // this is a separate check from the two above.
    EXPECT_EQ(bmp.palette.size(), 2u) << "the palette keeps its two entries";
}

} // namespace
