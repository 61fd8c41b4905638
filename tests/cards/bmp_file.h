// An independent reader of the card pictures, so that the tests do not
// trust the writer's own idea of the format.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct BmpFile {
    // File header
    std::string magic;
    uint32_t fileSize = 0, pixelOffset = 0;
    // Info header, in file order
    uint32_t headerSize = 0;
    int32_t width = 0, height = 0;
    uint16_t planes = 0, bitsPerPixel = 0;
    uint32_t compression = 0, imageSize = 0;
    int32_t xResolution = 0, yResolution = 0;
    uint32_t coloursUsed = 0, coloursImportant = 0;
    std::vector<uint32_t> palette; // 0x00RRGGBB, with the reserved byte on top
    // Pixels top row first, as 0xRRGGBB; empty if the format is unknown.
    std::vector<uint32_t> pixels;
    uint64_t actualFileSize = 0;

    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool ink(int x, int y) const { return at(x, y) == 0x000000; }
};

// Throws std::runtime_error if the file is missing or truncated.
BmpFile readBmpFile(const std::string& path);
BmpFile parseBmp(const std::vector<uint8_t>& bytes);
