#pragma once

#include <cstddef>

#include "platform/resources/image.h"
#include "tests/fuzz/fuzz_check.h"

// A decoded picture has the pixels its size says, and no more than the data
// can describe at one bit a pixel, so a small crafted header cannot make a
// large allocation.
inline void checkDecodedImage(const fw::res::Image& image, std::size_t dataSize)
{
    FUZZ_CHECK(image.width > 0 && image.height > 0);
    FUZZ_CHECK(image.argb.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    FUZZ_CHECK(image.argb.size() <= dataSize * 8);
}
