#pragma once

#include <cstdint>
#include <vector>

#include "byte_builder.h"

// The fields of a packed DIB that the tests vary; the rest stay zero.
struct DibLayout {
    std::uint32_t headerSize = 40;
    std::int32_t width = 1, height = 1;
    std::uint16_t planes = 1, bitCount = 24;
    std::uint32_t compression = 0, coloursUsed = 0;
    std::vector<std::uint8_t> headerTail{};  // fields after the first 40 bytes, zero-filled to headerSize
    std::vector<std::uint8_t> tables{};     // masks and palette after the header
    std::vector<std::uint8_t> pixels{};
};

inline std::vector<std::uint8_t> packDib(const DibLayout& layout)
{
    ByteBuilder dib;
    dib.u32(layout.headerSize).i32(layout.width).i32(layout.height).u16(layout.planes).u16(layout.bitCount).u32(layout.compression)
        .u32(0).i32(0).i32(0).u32(layout.coloursUsed).u32(0).raw(layout.headerTail);
    while (dib.size() < layout.headerSize)
        dib.u8(0);
    return dib.raw(layout.tables).raw(layout.pixels).bytes();
}
