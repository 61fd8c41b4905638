/*
 * Decodes the image resources of icons and cursors into pixels with transparency. Icon data that
 * starts with the PNG signature is handed back undecoded; other icon data, and cursor data after
 * its hot spot, goes through decodeMaskedDib. That function decodes the colour rows first, then
 * sets each pixel's alpha from the mask unless the image's own alpha is in use.
 */
#include "platform/resources/icon_image.h"

#include <algorithm>
#include <array>

#include "platform/resources/byte_reader.h"
#include "platform/resources/dib.h"

namespace fw::res {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The colour rows, then as many rows of the 1-bit mask, both in the same order.
std::optional<Image> decodeMaskedDib(std::span<const std::uint8_t> data)
{
    const auto header = readDibHeader(data);
    // Icon DIBs are stored bottom-up; the stated height covers both parts.
    if (!header || header->topDown || header->height % 2 != 0)
        return std::nullopt;
    const int rows = header->height / 2;
    auto image = decodeDibRows(data, *header, rows);
    if (!image)
        return std::nullopt;

    // The mask starts right after the colour rows. At 32x32 and 4 bits, these take 16 * 32 = 512
    // bytes and the mask 4 * 32 = 128.
    const std::uint64_t maskOffset = header->pixelOffset + dibStride(header->width, header->bitCount) * rows;
    const std::uint64_t maskStride = dibStride(header->width, 1);
    // The offset is compared first so that the subtraction cannot wrap. The mask must be present
    // even if alpha makes it unneeded.
    if (maskOffset > data.size() || maskStride * rows > data.size() - maskOffset)
        return std::nullopt;

    const bool useAlpha = header->hasAlpha
        && std::any_of(image->argb.begin(), image->argb.end(), [](std::uint32_t pixel) { return pixel >> 24 != 0; });
    if (useAlpha)
        return image;
    for (int stored = 0; stored < rows; ++stored) {
        const auto* maskRow = &data[std::size_t(maskOffset + maskStride * stored)];
        // Stored rows run bottom-up but the image is top-down: of 32 rows, stored row 0 belongs to
        // image row 31.
        std::uint32_t* out = &image->argb[std::size_t(rows - 1 - stored) * std::size_t(image->width)];
        for (int x = 0; x < image->width; ++x) {
            // The highest bit is the leftmost pixel: x = 10 reads bit 5 of byte 1.
            const bool transparent = maskRow[x / 8] >> (7 - x % 8) & 1;
            out[x] = (out[x] & 0x00FFFFFF) | (transparent ? 0 : 0xFF000000);
        }
    }
    return image;
}

} // namespace

std::optional<IconImage> decodeIconImage(std::span<const std::uint8_t> data)
{
    IconImage icon;
    // The size test comes first because std::equal would otherwise read past the end of short
    // data.
    if (data.size() >= kPngSignature.size() && std::equal(kPngSignature.begin(), kPngSignature.end(), data.begin())) {
        icon.isPng = true;
        icon.png = data;
        return icon;
    }
    auto image = decodeMaskedDib(data);
    if (!image)
        return std::nullopt;
    icon.image = std::move(*image);
    return icon;
}

std::optional<CursorImage> decodeCursorImage(std::span<const std::uint8_t> data)
{
    ByteReader reader(data);
    const auto hotX = reader.u16();
    const auto hotY = reader.u16();
    if (!hotX || !hotY)
        return std::nullopt;
    // Offsets in the DIB header count from the DIB, so the hot spot must be cut off first.
    auto image = decodeMaskedDib(data.subspan(reader.position()));
    if (!image)
        return std::nullopt;
    return CursorImage{*hotX, *hotY, std::move(*image)};
}

} // namespace fw::res
