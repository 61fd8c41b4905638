/*
 * Turns a device-independent bitmap without a file header into rows of 0xAARRGGBB pixels, top row
 * first. `readDibHeader` checks the header and works out where the palette and the pixels lie;
 * `decodeDibRows` relies on those checks, so it needs a header read from the same data. The
 * palette stays a view into that data, which must therefore outlive the header.
 */
#include "platform/resources/dib.h"

#include <array>
#include <bit>

#include "platform/resources/byte_reader.h"

namespace fw::res {

namespace {

constexpr std::uint32_t kCompressionNone = 0;
constexpr std::uint32_t kCompressionBitFields = 3;
constexpr std::uint32_t kInfoHeaderSize = 40;
// Bounds both sides, so that the pixel count and the byte counts of an image stay far from
// overflowing and a negative height can be negated.
constexpr int kMaxDimension = 16384;
constexpr std::uint32_t kOpaqueBlack = 0xFF000000;

// The info header and its later, longer versions, which only append fields.
bool isKnownHeaderSize(std::uint32_t size)
{
    return size == kInfoHeaderSize || size == 52 || size == 56 || size == 108 || size == 124;
}

// True when the set bits form one unbroken run. 0xF800 shifts down to 0x1F, and 0x1F & 0x20 is 0;
// 0xA shifts to 0x5, and 0x5 & 0x6 is 4, so it is refused.
bool isContiguous(std::uint32_t mask)
{
    // Zero has no lowest set bit: the count would be 32, and shifting a 32-bit value that far is
    // undefined.
    if (mask == 0)
        return false;
    const std::uint32_t shifted = mask >> std::countr_zero(mask);
    return (shifted & (shifted + 1)) == 0;
}

// Scales the bits of `pixel` under `mask` to 0..255.
std::uint32_t channel(std::uint32_t pixel, std::uint32_t mask)
{
    // Needs a nonzero, contiguous mask. Wider channels drop their low bits, so 1023 of 10 bits
    // becomes 255. Narrower ones are stretched so that full stays full: with 5 bits, 31 gives 255
    // and 16 gives 131.
    const int bits = std::popcount(mask);
    const std::uint32_t value = (pixel & mask) >> std::countr_zero(mask);
    if (bits >= 8)
        return value >> (bits - 8);
    return value * 255 / ((1u << bits) - 1);
}

std::uint32_t paletteColour(std::span<const std::uint8_t> palette, unsigned index)
{
    if (index >= palette.size() / 4)
        return kOpaqueBlack;  // index past a shortened palette
    // Entries are stored as blue, green, red and a fourth byte, which is ignored: palette colours
    // are always opaque.
    const auto* entry = &palette[index * 4];
    return kOpaqueBlack | std::uint32_t{entry[2]} << 16 | std::uint32_t{entry[1]} << 8 | entry[0];
}

// A 32-bit pixel, with or without bit-field masks.
std::uint32_t pixel32(const std::uint8_t* p, const DibHeader& header)
{
    const std::uint32_t value = std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16
        | std::uint32_t{p[3]} << 24;
    if (!header.bitFields)
        return value;  // blue, green, red, alpha in memory is already 0xAARRGGBB
    const auto& [red, green, blue, alpha] = header.masks;
    // Without an alpha mask the pixel is opaque, and `channel` is not called with a zero mask.
    const std::uint32_t a = alpha != 0 ? channel(value, alpha) : 0xFF;
    return a << 24 | channel(value, red) << 16 | channel(value, green) << 8 | channel(value, blue);
}

} // namespace

std::uint64_t dibStride(int width, int bitCount)
{
    // Rows are padded to whole 4-byte units. 33 pixels of 1 bit give (33 + 31) / 32 * 4 = 8 bytes;
    // 3 pixels of 24 bits need 9 bytes and take 12.
    return (std::uint64_t(width) * std::uint64_t(bitCount) + 31) / 32 * 4;
}

std::optional<DibHeader> readDibHeader(std::span<const std::uint8_t> data)
{
    ByteReader reader(data);
    const auto headerSize = reader.u32();
    const auto width = reader.i32();
    const auto height = reader.i32();
    const auto planes = reader.u16();
    const auto bitCount = reader.u16();
    const auto compression = reader.u32();
    // The image size and the resolution are not needed to decode.
    const bool skipped = reader.skip(12);
    const auto coloursUsed = reader.u32();
    if (!headerSize || !width || !height || !planes || !bitCount || !compression || !skipped || !coloursUsed)
        return std::nullopt;
    if (!isKnownHeaderSize(*headerSize) || *headerSize > data.size() || *planes != 1)
        return std::nullopt;
    // A negative height is legal and marks rows stored from the top down; zero is not.
    if (*width <= 0 || *width > kMaxDimension || *height == 0 || *height > kMaxDimension || *height < -kMaxDimension)
        return std::nullopt;
    const std::uint16_t bits = *bitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return std::nullopt;
    const bool bitFields = *compression == kCompressionBitFields;
    // Only uncompressed pixels are accepted, and bit-field masks only at 32 bits.
    if (!(*compression == kCompressionNone || (bitFields && bits == 32)))
        return std::nullopt;

    DibHeader header;
    header.width = *width;
    header.height = *height < 0 ? -*height : *height;
    header.topDown = *height < 0;
    header.bitCount = bits;
    header.bitFields = bitFields;
    // The palette normally follows the header directly. Masks after a short header push it back by
    // 12 bytes, from 40 to 52.
    std::size_t paletteOffset = *headerSize;
    if (bitFields) {
        // The short header is followed by three masks; the longer ones hold
        // them, and from 56 bytes on an alpha mask as well.
        if (!reader.seek(kInfoHeaderSize))
            return std::nullopt;
        const std::size_t maskCount = *headerSize >= 56 ? 4 : 3;
        for (std::size_t i = 0; i < maskCount; ++i) {
            const auto mask = reader.u32();
            if (!mask)
                return std::nullopt;
            header.masks[i] = *mask;
        }
        if (*headerSize == kInfoHeaderSize)
            paletteOffset = reader.position();
        const auto& [red, green, blue, alpha] = header.masks;
        // `channel` depends on this: it shifts a masked value down and treats its bits as one
        // number.
        if (!isContiguous(red) || !isContiguous(green) || !isContiguous(blue) || (alpha != 0 && !isContiguous(alpha)))
            return std::nullopt;
    }
    // Says that the format has an alpha channel, not that the pixels use it: plain 32-bit images
    // count as well, even if each alpha byte is 0.
    header.hasAlpha = bits == 32 && (!bitFields || header.masks[3] != 0);

    // Up to 8 bits the palette is indexed, and 0 colours means all of them;
    // above, a stated palette is only skipped.
    std::uint64_t colours = *coloursUsed;
    if (bits <= 8) {
        // A 4-bit image can have at most 16 colours; more are refused, fewer are allowed.
        const std::uint64_t maxColours = std::uint64_t{1} << bits;
        if (colours > maxColours)
            return std::nullopt;
        if (colours == 0)
            colours = maxColours;
    }
    // Computed in 64 bits, as the stated colour count can be any 32-bit number above 8 bits per
    // pixel. For a 40-byte header, 1 bit per pixel and a count of 0, the pixels start at 40 + 2 *
    // 4 = 48.
    const std::uint64_t pixelOffset = paletteOffset + colours * 4;
    if (pixelOffset > data.size())
        return std::nullopt;
    if (bits <= 8)
        header.palette = data.subspan(paletteOffset, std::size_t(colours * 4));
    header.pixelOffset = std::size_t(pixelOffset);
    return header;
}

// Decodes the first `rows` stored rows, which may be fewer than the header's height; the image is
// then just that tall.
std::optional<Image> decodeDibRows(std::span<const std::uint8_t> data, const DibHeader& header, int rows)
{
    if (rows <= 0 || rows > header.height || header.pixelOffset > data.size())
        return std::nullopt;
    const std::uint64_t stride = dibStride(header.width, header.bitCount);
    // Checked before the image is allocated, so its size is bounded by the data really present.
    // The subtraction cannot wrap, because the offset was compared with the size above.
    if (stride * std::uint64_t(rows) > data.size() - header.pixelOffset)
        return std::nullopt;

    Image image;
    image.width = header.width;
    image.height = rows;
    image.argb.resize(std::size_t(header.width) * std::size_t(rows));

    // Palette images look each index up once, not once per pixel: cards are
    // decoded on every choice.
    std::array<std::uint32_t, 256> colours{};
    // The table covers every index the bit depth can express. With 10 colours in a 4-bit image,
    // indices 10 to 15 become opaque black.
    if (header.bitCount <= 8)
        for (unsigned i = 0; i < (1u << header.bitCount); ++i)
            colours[i] = paletteColour(header.palette, i);

    for (int stored = 0; stored < rows; ++stored) {
        const auto row = data.subspan(header.pixelOffset + std::size_t(stored) * std::size_t(stride), std::size_t(stride));
        // Bottom-up images store the lowest row first: with 3 rows, stored row 0 goes to y 2. The
        // flip uses `rows`, not the header's height, so a partial decode still fills the image
        // exactly.
        const int y = header.topDown ? stored : rows - 1 - stored;
        std::uint32_t* out = &image.argb[std::size_t(y) * std::size_t(header.width)];
        const std::uint8_t* in = row.data();
        switch (header.bitCount) {
        case 1:
            // The leftmost pixel is the highest bit of its byte: x = 10 reads byte 1 shifted right
            // by 5. The shift binds tighter than the mask.
            for (int x = 0; x < header.width; ++x)
                out[x] = colours[in[x >> 3] >> (7 - (x & 7)) & 1];
            break;
        case 4:
            // An even x takes the high four bits and an odd x the low four.
            for (int x = 0; x < header.width; ++x)
                out[x] = colours[in[x >> 1] >> ((x & 1) ? 0 : 4) & 0xF];
            break;
        case 8:
            for (int x = 0; x < header.width; ++x)
                out[x] = colours[in[x]];
            break;
        case 24:
            // `in` stops short of the row's padding, which does no harm since each row starts from
            // its own subspan.
            for (int x = 0; x < header.width; ++x, in += 3)
                out[x] = kOpaqueBlack | std::uint32_t{in[2]} << 16 | std::uint32_t{in[1]} << 8 | in[0];
            break;
        // With a header from `readDibHeader` only 32 bits get here.
        default:
            for (int x = 0; x < header.width; ++x, in += 4)
                out[x] = pixel32(in, header);
        }
    }
    return image;
}

std::optional<Image> decodePackedDib(std::span<const std::uint8_t> data)
{
    const auto header = readDibHeader(data);
    if (!header)
        return std::nullopt;
    // The whole height is decoded, so data that ends before the last row gives no image at all.
    return decodeDibRows(data, *header, header->height);
}

} // namespace fw::res
