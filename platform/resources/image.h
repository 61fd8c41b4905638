#pragma once

#include <cstdint>
#include <vector>

namespace fw::res {

// A decoded picture: 0xAARRGGBB pixels, not premultiplied, top row first.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;
};

} // namespace fw::res
