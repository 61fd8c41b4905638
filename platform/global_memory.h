// What a memory handle is: a block the program fills for the clipboard, or
// a view of a resource's bytes. Private to the platform layer.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/win_types.h"

namespace fw {

struct GlobalMemory {
    std::vector<std::uint8_t> owned;
    std::span<const std::uint8_t> resource;  // for a loaded resource; owned stays empty

    std::span<const std::uint8_t> bytes() const { return resource.data() ? resource : std::span(owned); }
};

struct ResourceData {
    GlobalMemory loaded;
};

}  // namespace fw
