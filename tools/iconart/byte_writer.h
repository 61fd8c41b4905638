// Little-endian byte output, the byte order of icon and cursor files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Appends integers to a growing buffer, low byte first: u32 splits into two u16 and u16 into two
// u8, so u32(0x11223344) adds 44 33 22 11. take() moves the buffer out, so call it last.
class ByteWriter {
public:
    void u8(std::uint8_t value) { bytes_.push_back(value); }
    void u16(std::uint16_t value)
    {
        u8(static_cast<std::uint8_t>(value & 0xffu));
        u8(static_cast<std::uint8_t>(value >> 8));
    }
    void u32(std::uint32_t value)
    {
        u16(static_cast<std::uint16_t>(value & 0xffffu));
        u16(static_cast<std::uint16_t>(value >> 16));
    }
    void i32(std::int32_t value) { u32(static_cast<std::uint32_t>(value)); }
    void zeros(std::size_t count) { bytes_.insert(bytes_.end(), count, 0); }

    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};
