#include "canvas.h"

#include <cstdlib>
#include <stdexcept>

namespace cardraster {

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) throw std::runtime_error("empty canvas");
    pixels_.assign(static_cast<size_t>(width) * height, 0);
}

bool Canvas::ink(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    return pixels_[static_cast<size_t>(y) * width_ + x] != 0;
}

void Canvas::set(int x, int y) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        clipped_ = true;
        return;
    }
    pixels_[static_cast<size_t>(y) * width_ + x] = 1;
}

std::vector<Pixel> linePixels(int x1, int y1, int x2, int y2, int pen) {
    std::vector<Pixel> ink;
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        for (int y = y1; y < y1 + pen; ++y)
            for (int x = x1; x < x1 + pen; ++x) ink.push_back({x, y});
        if (x1 == x2 && y1 == y2) return ink;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x1 += sx; }
        if (e2 <= dx) { err += dx; y1 += sy; }
    }
}

} // namespace cardraster
