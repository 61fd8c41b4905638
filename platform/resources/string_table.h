#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/resources/resource_index.h"

namespace fw::res {

// String `indexInBlock` (0 to 15) of a string-table block: 16 strings, each
// a 16-bit length and that many UTF-16 characters. An empty slot means the
// string does not exist and gives nullopt, as does a block that does not
// hold all 16 strings.
std::optional<std::u16string> stringFromBlock(std::span<const std::uint8_t> block, unsigned indexInBlock);

// Where string resource `id` lies: slot id % 16 of block id / 16 + 1.
struct StringSlot {
    std::uint16_t block;
    unsigned indexInBlock;
};
StringSlot stringSlot(std::uint16_t id);

// String resource `id` of the index.
std::optional<std::u16string> loadString(const ResourceIndex& index, std::uint16_t id);

} // namespace fw::res
