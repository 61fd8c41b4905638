/*
 * Appends bytes to one growing vector. Each write returns the builder, so a whole record chains in
 * one expression, and the wider integer writes split into halves, low half first, until they reach
 * the byte write. Bytes already written can be overwritten in place but are not removed. The
 * finished data is read as a vector or through the span conversion, and both refer to the
 * builder's own storage, so they last only while it lives and is not appended to.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

// Writes little-endian test data field by field.
class ByteBuilder {
public:
    ByteBuilder& u8(std::uint8_t value)
    {
        bytes_.push_back(value);
        return *this;
    }
    ByteBuilder& u16(std::uint16_t value) { return u8(value & 0xFF).u8(value >> 8); }
    ByteBuilder& u32(std::uint32_t value) { return u16(value & 0xFFFF).u16(value >> 16); }
    ByteBuilder& i32(std::int32_t value) { return u32(static_cast<std::uint32_t>(value)); }
    // UTF-16 characters followed by a NUL.
    ByteBuilder& text(std::u16string_view value)
    {
        for (char16_t c : value)
            u16(c);
        return u16(0);
    }
    ByteBuilder& raw(std::initializer_list<std::uint8_t> values)
    {
        bytes_.insert(bytes_.end(), values);
        return *this;
    }
    ByteBuilder& raw(std::span<const std::uint8_t> values)
    {
        bytes_.insert(bytes_.end(), values.begin(), values.end());
        return *this;
    }
    // Pads with zeros, counting from the builder's first byte: 5 bytes become 8, and 8 stay 8.
    ByteBuilder& align4()
    {
        while (bytes_.size() % 4 != 0)
            bytes_.push_back(0);
        return *this;
    }
    // Overwrites a 16-bit field written earlier, for lengths known only at the end.
    ByteBuilder& patchU16(std::size_t offset, std::uint16_t value)
    {
        // The checked access throws if the field was not written before, so a patch cannot
        // lengthen the data.
        bytes_.at(offset) = value & 0xFF;
        bytes_.at(offset + 1) = value >> 8;
        return *this;
    }

    std::size_t size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    operator std::span<const std::uint8_t>() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};
