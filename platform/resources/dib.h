#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/resources/image.h"

namespace fw::res {

// Decodes a packed device-independent bitmap (an info header, the palette,
// then the pixels) of 1, 4, 8, 24 or 32 bits per pixel, uncompressed or,
// at 32 bits, with bit-field masks. The result is opaque except for 32-bit
// pixels, whose alpha is kept.
std::optional<Image> decodePackedDib(std::span<const std::uint8_t> data);

// The validated header of a packed DIB. Icons and cursors store a DIB whose
// rows are followed by a transparency mask, so they decode it in two steps.
struct DibHeader {
    int width = 0;
    int height = 0;         // stored rows, positive
    bool topDown = false;   // false: the first stored row is the bottom one
    std::uint16_t bitCount = 0;
    bool hasAlpha = false;  // 32-bit pixels carry an alpha channel
    bool bitFields = false;
    std::array<std::uint32_t, 4> masks{};  // red, green, blue, alpha; with bitFields only
    std::span<const std::uint8_t> palette;  // 4 bytes per colour: blue, green, red, unused
    std::size_t pixelOffset = 0;            // from the start of the DIB
};

std::optional<DibHeader> readDibHeader(std::span<const std::uint8_t> data);

// Bytes per stored row: rows are padded to whole 32-bit words.
std::uint64_t dibStride(int width, int bitCount);

// Decodes the first `rows` stored rows after the header, in the header's row
// order; fails if the data holds fewer.
std::optional<Image> decodeDibRows(std::span<const std::uint8_t> data, const DibHeader& header, int rows);

} // namespace fw::res
