/*
 * Packs one picture into the bytes of a single-entry .ico or .cur file, built in memory. Both
 * encoders work out the byte counts first, then write in the order the format needs: directory,
 * info header, palette (cursors only), colour rows, AND mask. One ByteWriter is handed through the
 * helpers, so the order of the calls is the layout of the file. A size or pixel that cannot be
 * stored raises std::invalid_argument, and the caller gets no bytes.
 */
#include "icon_file.h"

#include "byte_writer.h"

#include <stdexcept>

namespace {

constexpr std::uint16_t kTypeIcon = 1;
constexpr std::uint16_t kTypeCursor = 2;
constexpr std::uint32_t kDirectorySize = 6 + 16; // header plus one entry
constexpr std::uint32_t kInfoHeaderSize = 40;

// Rows are padded to whole 32-bit words: 48 pixels at 1 bit give (48 + 31) / 32 * 4 = 8 bytes,
// though 6 would hold them.
int rowStride(int width, int bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

// The directory byte holds 0 for 256; anything larger cannot be stored.
std::uint8_t dimensionByte(int size)
{
    // An empty image has size 0 and is refused here.
    if (size < 1 || size > 256)
        throw std::invalid_argument("icon dimension out of range");
    return static_cast<std::uint8_t>(size & 0xff);
}

void writeDirectory(ByteWriter& out, std::uint16_t type, int width, int height, std::uint8_t colourCount,
                    std::uint16_t planesOrHotX, std::uint16_t bitsOrHotY, std::uint32_t imageSize)
{
    out.u16(0);
    out.u16(type);
    out.u16(1);
    out.u8(dimensionByte(width));
    out.u8(dimensionByte(height));
    out.u8(colourCount);
    out.u8(0);
    // The meaning of these two fields depends on the type: an icon passes its planes and bits per
    // pixel, a cursor its hot spot.
    out.u16(planesOrHotX);
    out.u16(bitsOrHotY);
    out.u32(imageSize);
    // Offset of the image data: with a single entry it starts right after the directory, at byte
    // 22.
    out.u32(kDirectorySize);
}

// The stored height is doubled: the XOR image and the AND mask stacked.
void writeInfoHeader(ByteWriter& out, int width, int height, std::uint16_t bitsPerPixel, std::uint32_t colourCount,
                     std::uint32_t pixelBytes)
{
    out.u32(kInfoHeaderSize);
    out.i32(width);
    out.i32(height * 2);
    out.u16(1);
    out.u16(bitsPerPixel);
    out.u32(0); // uncompressed
    out.u32(pixelBytes);
    out.i32(0);
    out.i32(0);
    out.u32(colourCount);
    out.u32(0);
}

// Bottom-up rows of 1 bits where the pixel is transparent.
template <typename IsTransparent>
void writeAndMask(ByteWriter& out, int width, int height, IsTransparent isTransparent)
{
    const int stride = rowStride(width, 1);
    for (int y = height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(stride), 0);
        // The leftmost pixel takes the highest bit: x = 10 sets 0x80 >> 2 = 0x20 in byte 1.
        for (int x = 0; x < width; ++x)
            if (isTransparent(x, y))
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
        for (std::uint8_t byte : row)
            out.u8(byte);
    }
}

} // namespace

std::vector<std::uint8_t> encodeIcon(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    // Colour rows plus mask rows: 32 by 32 pixels give (128 + 4) * 32 = 4224 bytes. Both headers
    // carry this count, so it must match what the loops below write.
    const auto pixelBytes = static_cast<std::uint32_t>((rowStride(width, 32) + rowStride(width, 1)) * height);

    ByteWriter out;
    writeDirectory(out, kTypeIcon, width, height, 0, 1, 32, kInfoHeaderSize + pixelBytes);
    writeInfoHeader(out, width, height, 32, 0, pixelBytes);
    for (int y = height - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = line[x];
            // The mask has one bit per pixel and cannot express partial alpha.
            if (qAlpha(pixel) != 0 && qAlpha(pixel) != 255)
                throw std::invalid_argument("icon alpha must be 0 or 255");
            const QRgb stored = qAlpha(pixel) == 0 ? 0 : pixel; // transparent pixels carry no colour
            out.u8(static_cast<std::uint8_t>(qBlue(stored)));
            out.u8(static_cast<std::uint8_t>(qGreen(stored)));
            out.u8(static_cast<std::uint8_t>(qRed(stored)));
            out.u8(static_cast<std::uint8_t>(qAlpha(stored)));
        }
    }
    writeAndMask(out, width, height, [&](int x, int y) { return qAlpha(image.pixel(x, y)) == 0; });
    return out.take();
}

std::vector<std::uint8_t> encodeCursor(const PalettedImage& image, QPoint hotSpot)
{
    // Alpha is left out of the comparison, so only the entry's colour counts.
    if (qRgb(qRed(image.palette[0]), qGreen(image.palette[0]), qBlue(image.palette[0])) != qRgb(0, 0, 0))
        throw std::invalid_argument("cursor palette entry 0 must be black");
    const int width = image.width;
    const int height = image.height;
    const int xorStride = rowStride(width, 4);
    const auto pixelBytes = static_cast<std::uint32_t>((xorStride + rowStride(width, 1)) * height);
    const auto paletteBytes = static_cast<std::uint32_t>(image.palette.size() * 4);

    ByteWriter out;
    writeDirectory(out, kTypeCursor, width, height, static_cast<std::uint8_t>(image.palette.size()),
                   static_cast<std::uint16_t>(hotSpot.x()), static_cast<std::uint16_t>(hotSpot.y()),
                   kInfoHeaderSize + paletteBytes + pixelBytes);
    writeInfoHeader(out, width, height, 4, static_cast<std::uint32_t>(image.palette.size()), pixelBytes);
    // The palette sits between the info header and the pixels, blue first, with a zero fourth
    // byte.
    for (QRgb colour : image.palette) {
        out.u8(static_cast<std::uint8_t>(qBlue(colour)));
        out.u8(static_cast<std::uint8_t>(qGreen(colour)));
        out.u8(static_cast<std::uint8_t>(qRed(colour)));
        out.u8(0);
    }
    // Transparent pixels get index 0, which the palette keeps black, so that
    // the XOR step leaves the screen under them unchanged.
    for (int y = height - 1; y >= 0; --y) {
        // Starting from zeros gives the skipped pixels index 0 and clears the padding.
        std::vector<std::uint8_t> row(static_cast<std::size_t>(xorStride), 0);
        for (int x = 0; x < width; ++x) {
            const int index = image.at(x, y);
            if (index == PalettedImage::kTransparent)
                continue;
            // Two pixels share a byte, the left one in the high half: index 5 at x = 2 and index 3
            // at x = 3 make 0x53 in byte 1.
            const int shift = x % 2 == 0 ? 4 : 0;
            row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>(index << shift);
        }
        for (std::uint8_t byte : row)
            out.u8(byte);
    }
    writeAndMask(out, width, height,
                 [&](int x, int y) { return image.at(x, y) == PalettedImage::kTransparent; });
    return out.take();
}
