/*
 * Moves a position through a byte span, checking the bytes left before each read. The position
 * never exceeds the size of the span, which keeps the subtraction in `remaining` from wrapping.
 * The signed reads and the text and reference reads are built on the plainer ones and rely on a
 * failed read not moving the position.
 */
#include "platform/resources/byte_reader.h"

namespace fw::res {

bool ByteReader::seek(std::size_t offset)
{
    if (offset > data_.size())
        return false;
    pos_ = offset;
    return true;
}

bool ByteReader::skip(std::size_t count)
{
    if (count > remaining())
        return false;
    pos_ += count;
    return true;
}

bool ByteReader::align(std::size_t alignment, std::size_t base)
{
    if (alignment == 0 || base > pos_)
        return false;
    // From position 10 with base 0 and alignment 4 the misalignment is 2, so 2 bytes are skipped;
    // at 12 nothing moves. Padding that would run past the end fails.
    const std::size_t misalignment = (pos_ - base) % alignment;
    return misalignment == 0 || skip(alignment - misalignment);
}

std::optional<std::uint8_t> ByteReader::u8()
{
    if (remaining() < 1)
        return std::nullopt;
    return data_[pos_++];
}

std::optional<std::uint16_t> ByteReader::u16()
{
    if (remaining() < 2)
        return std::nullopt;
    const auto value = static_cast<std::uint16_t>(data_[pos_] | data_[pos_ + 1] << 8);
    pos_ += 2;
    return value;
}

std::optional<std::uint32_t> ByteReader::u32()
{
    if (remaining() < 4)
        return std::nullopt;
    const std::uint32_t value = std::uint32_t{data_[pos_]} | std::uint32_t{data_[pos_ + 1]} << 8
        | std::uint32_t{data_[pos_ + 2]} << 16 | std::uint32_t{data_[pos_ + 3]} << 24;
    pos_ += 4;
    return value;
}

std::optional<std::int16_t> ByteReader::i16()
{
    const auto value = u16();
    if (!value)
        return std::nullopt;
    return static_cast<std::int16_t>(*value);
}

std::optional<std::int32_t> ByteReader::i32()
{
    const auto value = u32();
    if (!value)
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

std::optional<std::span<const std::uint8_t>> ByteReader::bytes(std::size_t count)
{
    if (count > remaining())
        return std::nullopt;
    const auto result = data_.subspan(pos_, count);
    pos_ += count;
    return result;
}

std::optional<std::u16string> ByteReader::utf16(std::size_t count)
{
    // Halving the bytes left, rather than doubling `count`, avoids an overflow with a huge count.
    if (count > remaining() / 2)
        return std::nullopt;
    std::u16string text(count, u'\0');
    for (char16_t& c : text) {
        c = static_cast<char16_t>(data_[pos_] | data_[pos_ + 1] << 8);
        pos_ += 2;
    }
    return text;
}

std::optional<std::u16string> ByteReader::utf16z()
{
    // Find the terminator first so that an unterminated string costs no allocation.
    std::size_t end = pos_;
    for (;;) {
        if (data_.size() - end < 2)
            return std::nullopt;
        // Both bytes must be zero. Stepping by whole characters keeps the high byte of one and the
        // low byte of the next from passing for a terminator.
        if (data_[end] == 0 && data_[end + 1] == 0)
            break;
        end += 2;
    }
    // The scan has already proved these bytes exist, so this read succeeds; the 2 bytes added next
    // are the terminator.
    auto text = utf16((end - pos_) / 2);
    pos_ += 2;
    return text;
}

std::optional<ResourceRef> ByteReader::szOrOrd()
{
    const std::size_t start = pos_;
    const auto first = u16();
    if (!first)
        return std::nullopt;
    // FF FF 80 00 gives ordinal 0x80. Any other first value belongs to the string, so the position
    // goes back to read it again; 00 00 gives an empty string.
    if (*first == 0xFFFF) {
        const auto ordinal = u16();
        if (!ordinal) {
            pos_ = start;
            return std::nullopt;
        }
        return ResourceRef{true, *ordinal, {}};
    }
    pos_ = start;
    auto text = utf16z();
    if (!text)
        return std::nullopt;
    return ResourceRef{false, 0, std::move(*text)};
}

} // namespace fw::res
