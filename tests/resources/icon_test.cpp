/*
 * Checks how icon groups are read, how an image is chosen for a wanted size, and where an icon's
 * transparency comes from. Groups and images are built in memory, so each rule can be tried with a
 * few bytes. The choice works on entries alone, without any image data.
 */
#include "platform/resources/icon_group.h"

#include <gtest/gtest.h>

#include "dib_builder.h"

namespace fw::res {
namespace {

TEST(IconGroup, ReadsWidthByteZeroAs256)
{
    // After the three header words comes one entry: width, height and two more bytes, then planes,
    // bits per pixel, data size and image id. A byte cannot hold 256, so 0 stands for it.
    const auto data = ByteBuilder().u16(0).u16(1).u16(1)
        .raw({0, 0, 0, 0}).u16(1).u16(32).u32(1234).u16(9);
    const auto group = parseIconGroup(data);
    ASSERT_TRUE(group);
    ASSERT_EQ(group->size(), 1u);
    const GroupEntry& entry = group->front();
    EXPECT_EQ(entry.width, 256);
    EXPECT_EQ(entry.height, 256);
    EXPECT_EQ(entry.bitCount, 32);
    EXPECT_EQ(entry.bytes, 1234u);
    EXPECT_EQ(entry.id, 9);
}

TEST(IconGroup, PicksTheClosestSizeAndTheLargerOnATie)
{
    const std::vector<GroupEntry> entries{
        {16, 16, 1, 32, 0, 1}, {32, 32, 1, 4, 0, 2}, {32, 32, 1, 32, 0, 3}, {48, 48, 1, 32, 0, 4}, {256, 256, 1, 32, 0, 5}};
    struct Case { int wanted; std::uint16_t id; };
    // For 152 both neighbours are 104 away, so the larger is taken; 47 is only 1 from 48. Sizes
    // outside the range give the nearest end.
    const Case cases[] = {
        {16, 1}, {20, 1}, {24, 3},  // 16 and 32 equally close: the larger
        {32, 3},                     // the deeper of two 32-pixel images
        {40, 4}, {47, 4}, {152, 5},  // 48 and 256 equally close
        {1000, 5}, {0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted);
        const auto best = bestEntry(entries, c.wanted);
        ASSERT_TRUE(best);
        EXPECT_EQ(best->id, c.id);
    }
    // An empty group has no best entry, so callers must check the result.
    EXPECT_FALSE(bestEntry({}, 32));
}

// A 2 x 2 icon DIB: colours then the mask, both bottom-up; the mask makes
// the bottom-left pixel transparent.
std::vector<std::uint8_t> iconDib(std::uint16_t bitCount, std::vector<std::uint8_t> tables, std::vector<std::uint8_t> colours)
{
    std::vector<std::uint8_t> pixels = std::move(colours);
    // Each mask row takes 4 bytes and the first is the bottom one. The top bit is the leftmost
    // pixel, so 0x80 hides the bottom left.
    const std::uint8_t mask[] = {0x80, 0, 0, 0, 0x00, 0, 0, 0};
    pixels.insert(pixels.end(), std::begin(mask), std::end(mask));
    // The stored height counts colour and mask rows together, 4 for an icon 2 pixels high.
    return packDib({.width = 2, .height = 4, .bitCount = bitCount, .tables = std::move(tables), .pixels = std::move(pixels)});
}

TEST(IconImage, TakesTransparencyFromAlphaOrMask)
{
    struct Case { const char* name; std::vector<std::uint8_t> dib; std::vector<std::uint32_t> argb; };
    // One non-zero alpha is enough to make the whole alpha channel count: in the last case the
    // bottom-left pixel keeps 0x10 although the mask hides it, and the pixel with alpha 0 is
    // transparent although the mask shows it.
    const Case cases[] = {
        {"1 bit uses the mask",
         iconDib(1, {0, 0, 0, 0, 255, 255, 255, 0}, {0x40, 0, 0, 0, 0x80, 0, 0, 0}),
         {0xFFFFFFFF, 0xFF000000, 0x00000000, 0xFFFFFFFF}},
        {"32 bits with zero alpha use the mask",
         iconDib(32, {}, {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 0}),
         {0xFF090807, 0xFF0C0B0A, 0x00030201, 0xFF060504}},
        {"32 bits with alpha ignore the mask",
         iconDib(32, {}, {1, 2, 3, 0x10, 4, 5, 6, 0x20, 7, 8, 9, 0x30, 10, 11, 12, 0}),
         {0x30090807, 0x000C0B0A, 0x10030201, 0x20060504}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto icon = decodeIconImage(c.dib);
        ASSERT_TRUE(icon);
        EXPECT_FALSE(icon->isPng);
        EXPECT_EQ(icon->image.width, 2);
        EXPECT_EQ(icon->image.height, 2);
        EXPECT_EQ(icon->image.argb, c.argb);
    }
}

} // namespace
} // namespace fw::res
