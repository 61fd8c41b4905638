/*
 * Decodes a BMP held in memory into header fields, palette and top-down pixels. The header is read
 * from fixed offsets first, because palette and pixel positions depend on it. Uncompressed
 * bottom-up images of 1 or 24 bits are then expanded to one colour value per pixel; other forms
 * come back with header and palette only. Input that ends too early throws.
 */
#include "bmp_file.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// Builds the value from the last byte down, so the bytes 01 02 give 0x0201.
uint32_t le(const std::vector<uint8_t>& b, size_t at, int n) {
    if (at + n > b.size()) throw std::runtime_error("BMP truncated");
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | b[at + i];
    return v;
}

} // namespace

BmpFile parseBmp(const std::vector<uint8_t>& b) {
    BmpFile f;
    f.actualFileSize = b.size();
    // Takes what there is when the buffer holds fewer than two bytes; the next read then throws.
    f.magic = std::string(b.begin(), b.begin() + std::min<size_t>(2, b.size()));
    f.fileSize = le(b, 2, 4);
    f.pixelOffset = le(b, 10, 4);
    f.headerSize = le(b, 14, 4);
    f.width = static_cast<int32_t>(le(b, 18, 4));
    f.height = static_cast<int32_t>(le(b, 22, 4));
    f.planes = static_cast<uint16_t>(le(b, 26, 2));
    f.bitsPerPixel = static_cast<uint16_t>(le(b, 28, 2));
    f.compression = le(b, 30, 4);
    f.imageSize = le(b, 34, 4);
    f.xResolution = static_cast<int32_t>(le(b, 38, 4));
    f.yResolution = static_cast<int32_t>(le(b, 42, 4));
    f.coloursUsed = le(b, 46, 4);
    f.coloursImportant = le(b, 50, 4);
    // The palette fills the gap between headers and pixels. With a 40-byte header, a pixel offset
    // of 62 gives two entries and 54 gives none.
    const size_t paletteStart = 14 + f.headerSize;
    for (size_t at = paletteStart; at + 4 <= f.pixelOffset; at += 4) f.palette.push_back(le(b, at, 4));

    if (f.compression != 0 || f.height <= 0 || f.width <= 0 || (f.bitsPerPixel != 1 && f.bitsPerPixel != 24))
        return f;
    // Rows are padded to 32 bits: 33 pixels at 1 bit take 8 bytes, 3 pixels at 24 bits take 12.
    const size_t stride = (static_cast<size_t>(f.width) * f.bitsPerPixel + 31) / 32 * 4;
    // Covers the whole pixel area at once, so the unchecked byte access for 1-bit pixels below
    // stays inside the buffer.
    if (f.pixelOffset + stride * f.height > b.size()) throw std::runtime_error("BMP pixels truncated");
    f.pixels.resize(static_cast<size_t>(f.width) * f.height);
    for (int y = 0; y < f.height; ++y) {
        const size_t row = f.pixelOffset + stride * (f.height - 1 - y); // bottom row first
        for (int x = 0; x < f.width; ++x) {
            uint32_t colour;
            if (f.bitsPerPixel == 1) {
                const int index = (b[row + x / 8] >> (7 - x % 8)) & 1;
                // An index without a palette entry gets a colour that is neither black nor white,
                // so it cannot be mistaken for ink or paper.
                colour = index < static_cast<int>(f.palette.size()) ? f.palette[index] & 0xffffff : 0x123456;
            } else {
                // Stored as blue, green, red, which read low byte first gives 0xRRGGBB.
                colour = le(b, row + 3 * x, 3);
            }
            f.pixels[static_cast<size_t>(y) * f.width + x] = colour;
        }
    }
    return f;
}

BmpFile readBmpFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    return parseBmp(std::vector<uint8_t>{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}
