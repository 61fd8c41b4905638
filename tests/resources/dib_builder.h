#pragma once

#include <cstdint>
#include <vector>

#include "byte_builder.h"

// The fields of a packed DIB that the tests vary; the rest stay zero.
struct DibSpec {
    std::uint32_t headerSize = 40;
    std::int32_t width = 1, height = 1;
    std::uint16_t planes = 1, bitCount = 24;
    std::uint32_t compression = 0, coloursUsed = 0;
    std::vector<std::uint8_t> headerTail{};  // fields after the first 40 bytes, zero-filled to headerSize
    std::vector<std::uint8_t> tables{};     // masks and palette after the header
    std::vector<std::uint8_t> pixels{};
};

inline std::vector<std::uint8_t> packDib(const DibSpec& spec)
{
    ByteBuilder dib;
    dib.u32(spec.headerSize).i32(spec.width).i32(spec.height).u16(spec.planes).u16(spec.bitCount).u32(spec.compression)
        .u32(0).i32(0).i32(0).u32(spec.coloursUsed).u32(0).raw(spec.headerTail);
    while (dib.size() < spec.headerSize)
        dib.u8(0);
    return dib.raw(spec.tables).raw(spec.pixels).bytes();
}
