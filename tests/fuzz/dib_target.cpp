// Packed device-independent bitmaps: the formula cards and the pictures of controls.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "platform/resources/dib.h"
#include "tests/fuzz/decoded_image_check.h"

// Reads the header on its own first, and an input it refuses ends the run there. The full decoder
// then has to agree with that header on the size of the picture.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> dib(data, size);
    const auto header = fw::res::readDibHeader(dib);
    if (!header)
        return 0;
    FUZZ_CHECK(header->pixelOffset <= size);
    // Unlike a bare <=, less_equal orders pointers even when they point into different buffers.
    const std::less_equal<const std::uint8_t*> notAfter;
    FUZZ_CHECK(header->palette.empty()
               || (notAfter(data, header->palette.data())
                   && notAfter(header->palette.data() + header->palette.size(), data + header->pixelOffset)));
    if (const auto image = fw::res::decodePackedDib(dib)) {
        checkDecodedImage(*image, size);
        FUZZ_CHECK(image->width == header->width && image->height == header->height);
    }
    return 0;
}
