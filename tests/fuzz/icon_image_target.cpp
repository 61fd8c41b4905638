// Icon and cursor images: PNG left as it is, or a DIB with its transparency mask.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/resources/icon_image.h"
#include "tests/fuzz/decoded_image_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> resource(data, size);
    if (const auto icon = fw::res::decodeIconImage(resource)) {
        if (icon->isPng)
            FUZZ_CHECK(icon->png.data() == data && icon->png.size() == size);
        else
            checkDecodedImage(icon->image, size);
    }
    if (const auto cursor = fw::res::decodeCursorImage(resource))
        checkDecodedImage(cursor->image, size);
    return 0;
}
