/*
 * Checks a reader that walks over a byte span and reports failure through empty optionals or
 * false. The tests build small inputs and compare both the value read and the position afterwards,
 * because decoders built on it rely on a failed step consuming nothing.
 */
#include "platform/resources/byte_reader.h"

#include <gtest/gtest.h>

#include "byte_builder.h"

using fw::res::ByteReader;
using fw::res::ResourceRef;

TEST(ByteReader, ReadsLittleEndianAndKeepsPositionOnFailure)
{
    const auto data = ByteBuilder().u16(0x8001).u32(0xFFFFFFFE).raw({0xAB, 0xCD, 0xEF});
    ByteReader reader(data);
    // 0x8001 is 32769 unsigned, and less 65536 it is -32767.
    EXPECT_EQ(reader.i16(), std::int16_t(-32767));
    EXPECT_EQ(reader.i32(), -2);
    EXPECT_EQ(reader.u32(), std::nullopt);  // 3 bytes left
    // The two good reads took 2 + 4 bytes; the refused one moved nothing, so the next read starts
    // at 0xAB.
    EXPECT_EQ(reader.position(), 6u);
    EXPECT_EQ(reader.u16(), 0xCDABu);
    EXPECT_EQ(reader.u8(), 0xEFu);
    EXPECT_EQ(reader.u8(), std::nullopt);
    EXPECT_FALSE(reader.skip(1));
    EXPECT_TRUE(reader.seek(9));  // the end itself
    EXPECT_FALSE(reader.seek(10));
}

TEST(ByteReader, AlignsRelativeToBase)
{
    const std::vector<std::uint8_t> data(10);
    struct Case { std::size_t start, alignment, base; std::optional<std::size_t> end; };
    // Alignment counts from the base: 6 is 4 past base 2 and stays, while with base 0 it moves to
    // 8. From 9 the next multiple is 12, past the 10 bytes, so the position stays at 9.
    const Case cases[] = {
        {6, 4, 0, 8}, {6, 4, 2, 6}, {5, 2, 0, 6}, {8, 4, 0, 8}, {9, 4, 0, std::nullopt}, {10, 4, 2, 10},
        {3, 4, 4, std::nullopt},  // base beyond the position
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << " base " << c.base);
        ByteReader reader(data);
        ASSERT_TRUE(reader.seek(c.start));
        EXPECT_EQ(reader.align(c.alignment, c.base), c.end.has_value());
        EXPECT_EQ(reader.position(), c.end.value_or(c.start));
    }
}

TEST(ByteReader, ReadsStringsAndOrdinals)
{
    struct Case { const char* name; ByteBuilder data; std::optional<ResourceRef> expected; std::size_t end; };
    // The trailing 7 shows where reading stops: "Static" and its NUL are 7 units, so the end is
    // 14. Failures leave the position at 0, even after the 0xFFFF marker was there to read.
    const Case cases[] = {
        {"ordinal", ByteBuilder().u16(0xFFFF).u16(472).u16(7), ResourceRef{true, 472, {}}, 4},
        {"string", ByteBuilder().text(u"Static").u16(7), ResourceRef{false, 0, u"Static"}, 14},
        {"empty", ByteBuilder().u16(0).u16(7), ResourceRef{}, 2},
        {"ordinal cut short", ByteBuilder().u16(0xFFFF).u8(1), std::nullopt, 0},
        {"unterminated", ByteBuilder().u16('A').u16('B').u8(0), std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ByteReader reader(c.data);
        EXPECT_EQ(reader.szOrOrd(), c.expected);
        EXPECT_EQ(reader.position(), c.end);
    }
}
