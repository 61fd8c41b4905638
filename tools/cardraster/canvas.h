// A one-bit drawing surface: every pixel is ink or paper.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace cardraster {

struct Pixel {
    int x = 0, y = 0;
};

// A monochrome glyph image placed relative to its pen origin.
struct GlyphBitmap {
    int left = 0;    // columns from the pen origin to the image's left edge
    int top = 0;     // rows from the baseline up to the image's top edge
    int width = 0;
    int height = 0;
    std::vector<uint8_t> ink; // row-major, 1 = ink

    bool at(int x, int y) const { return ink[static_cast<size_t>(y) * width + x] != 0; }
};

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool ink(int x, int y) const;
    void set(int x, int y); // ignores pixels off the canvas

    // Pixels drawn off the canvas are lost; this tells whether any were.
    bool clipped() const { return clipped_; }

private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
    bool clipped_ = false;
};

// The pixels of a straight line drawn with a square pen `pen` pixels wide
// whose top-left corner follows the line.
std::vector<Pixel> linePixels(int x1, int y1, int x2, int y2, int pen = 1);

} // namespace cardraster
