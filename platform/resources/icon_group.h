#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/resources/icon_image.h"

namespace fw::res {

// One image listed by an icon or cursor group; `id` is its image resource.
struct GroupEntry {
    int width = 0, height = 0;
    std::uint16_t planes = 0, bitCount = 0;
    std::uint32_t bytes = 0;
    std::uint16_t id = 0;
};

// A group icon resource (directory type 1). A width or height byte of 0 means 256.
std::optional<std::vector<GroupEntry>> parseIconGroup(std::span<const std::uint8_t> data);
// A group cursor resource (directory type 2), whose stored heights count the
// mask too; the heights reported are those of the images.
std::optional<std::vector<GroupEntry>> parseCursorGroup(std::span<const std::uint8_t> data);

// The entry whose size is closest to `wanted` pixels; between two equally
// close sizes the larger wins, as scaling down looks better than scaling up,
// and at one size the most colours win.
std::optional<GroupEntry> bestEntry(const std::vector<GroupEntry>& entries, int wanted);

} // namespace fw::res
