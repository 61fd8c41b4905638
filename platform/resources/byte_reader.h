#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/resources/resource_ref.h"

namespace fw::res {

// Little-endian reader over untrusted resource bytes. A read either succeeds
// completely or returns nullopt / false and leaves the position where it was,
// so no parser built on it can look past the end of its span.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

    std::span<const std::uint8_t> data() const { return data_; }
    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return data_.size() - pos_; }

    // The end of the data is a valid position; anything beyond is not.
    bool seek(std::size_t offset);
    bool skip(std::size_t count);
    // Moves to the next multiple of `alignment` counted from offset `base`
    // (fields are aligned relative to the start of their structure).
    bool align(std::size_t alignment, std::size_t base = 0);

    std::optional<std::uint8_t> u8();
    std::optional<std::uint16_t> u16();
    std::optional<std::uint32_t> u32();
    std::optional<std::int16_t> i16();
    std::optional<std::int32_t> i32();

    std::optional<std::span<const std::uint8_t>> bytes(std::size_t count);
    // `count` UTF-16 characters, taken as they are.
    std::optional<std::u16string> utf16(std::size_t count);
    // UTF-16 text up to a NUL character; the NUL is consumed, not returned.
    std::optional<std::u16string> utf16z();
    // 0xFFFF followed by an ordinal, or else a NUL-terminated string.
    std::optional<ResourceRef> szOrOrd();

private:
    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
};

} // namespace fw::res
