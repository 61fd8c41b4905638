#include "platform/resources/string_table.h"

#include "platform/resources/byte_reader.h"

namespace fw::res {

namespace {

constexpr unsigned kStringsPerBlock = 16;

} // namespace

std::optional<std::u16string> stringFromBlock(std::span<const std::uint8_t> block, unsigned indexInBlock)
{
    if (indexInBlock >= kStringsPerBlock)
        return std::nullopt;
    ByteReader reader(block);
    std::u16string wanted;
    // Walk the whole block so that a damaged block is refused as a whole
    // rather than giving some strings and not others.
    for (unsigned i = 0; i < kStringsPerBlock; ++i) {
        const auto length = reader.u16();
        if (!length)
            return std::nullopt;
        auto text = reader.utf16(*length);
        if (!text)
            return std::nullopt;
        if (i == indexInBlock)
            wanted = std::move(*text);
    }
    if (wanted.empty())
        return std::nullopt;
    return wanted;
}

StringSlot stringSlot(std::uint16_t id)
{
    return {static_cast<std::uint16_t>(id / kStringsPerBlock + 1), id % kStringsPerBlock};
}

std::optional<std::u16string> loadString(const ResourceIndex& index, std::uint16_t id)
{
    const StringSlot slot = stringSlot(id);
    const auto block = index.find(kTypeString, slot.block);
    if (!block)
        return std::nullopt;
    return stringFromBlock(*block, slot.indexInBlock);
}

} // namespace fw::res
