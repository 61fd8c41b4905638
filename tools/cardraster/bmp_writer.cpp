/*
 * Turns a canvas into the bytes of a BMP file and saves bytes to disk. encodeBmp works out the
 * sizes first, since the headers state them ahead of the pixels, then appends the headers, the
 * palette if there is one, and the rows. Multi-byte values go through put16 and put32, low byte
 * first. Ink comes out black and paper white at both depths.
 */
#include "bmp_writer.h"

#include <fstream>
#include <stdexcept>

namespace cardraster {
namespace {

void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(v & 0xff);
    out.push_back((v >> 8) & 0xff);
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

} // namespace

std::vector<uint8_t> encodeBmp(const Canvas& canvas, const BmpFormat& format) {
    const int bpp = format.bitsPerPixel;
    if (bpp != 1 && bpp != 24) throw std::runtime_error("cards are 1 or 24 bits per pixel");
    const uint32_t width = canvas.width(), height = canvas.height();
    // Rows are padded to whole 32-bit words: 33 pixels at 1 bit give (33 + 31) / 32 * 4 = 8 bytes.
    const uint32_t stride = (width * bpp + 31) / 32 * 4;
    const uint32_t paletteBytes = bpp == 1 ? 8 : 0;
    const uint32_t pixelOffset = 14 + 40 + paletteBytes;
    const uint32_t imageSize = stride * height;

    std::vector<uint8_t> out;
    out.reserve(pixelOffset + imageSize);
    out.push_back('B');
    out.push_back('M');
    put32(out, pixelOffset + imageSize);
    put32(out, 0);
    put32(out, pixelOffset);

    put32(out, 40);
    put32(out, width);
    put32(out, height); // positive: bottom row first
    put16(out, 1);
    put16(out, bpp);
    put32(out, 0); // no compression
    put32(out, imageSize);
    put32(out, 0);
    put32(out, 0);
    put32(out, format.coloursUsed);
    put32(out, format.coloursUsed);
    if (bpp == 1) {
        put32(out, 0x00000000); // index 0: black
        put32(out, 0x00ffffff); // index 1: white
    }

    for (int y = static_cast<int>(height) - 1; y >= 0; --y) {
        std::vector<uint8_t> row(stride, 0);
        for (uint32_t x = 0; x < width; ++x) {
            const bool paper = !canvas.ink(static_cast<int>(x), y);
            if (bpp == 1) {
                // The leftmost pixel takes the highest bit, so x = 10 sets 0x20 in byte 1; ink
                // stays 0, the black entry.
                if (paper) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
            } else if (paper) {
                row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = 0xff;
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream failed, so this one test covers it.
    if (!file) throw std::runtime_error("cannot write " + path);
}

} // namespace cardraster
