// Encodes a canvas as a bottom-up, uncompressed BMP file (file header
// followed by a packed DIB) of 1 or 24 bits per pixel.
#pragma once

#include "canvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cardraster {

struct BmpFormat {
    int bitsPerPixel = 1;   // 1 or 24
    uint32_t coloursUsed = 0; // written into both colour-count fields
};

std::vector<uint8_t> encodeBmp(const Canvas& canvas, const BmpFormat& format);

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace cardraster
