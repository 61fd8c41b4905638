#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/resources/image.h"

namespace fw::res {

// One image of an icon resource: either PNG bytes, left for the caller to
// decode, or a DIB decoded with its transparency.
struct IconImage {
    bool isPng = false;
    std::span<const std::uint8_t> png;  // points into the decoded data
    Image image;
};

// An icon image resource: PNG data, or a DIB of doubled height holding the
// colours and then a 1-bit mask (1 = transparent). A 32-bit image takes its
// transparency from its alpha channel unless that is zero throughout.
std::optional<IconImage> decodeIconImage(std::span<const std::uint8_t> data);

struct CursorImage {
    std::uint16_t hotX = 0, hotY = 0;
    Image image;
};

// A cursor image resource: the hot spot (two 16-bit values), then a DIB as
// for icons.
std::optional<CursorImage> decodeCursorImage(std::span<const std::uint8_t> data);

} // namespace fw::res
