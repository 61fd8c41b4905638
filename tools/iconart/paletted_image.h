// A small picture of palette indices, with transparency kept apart from
// the colours as the cursor format's AND mask does.
#pragma once

#include <QRgb>

#include <array>
#include <cstdint>
#include <vector>

struct PalettedImage {
    static constexpr int kTransparent = -1;

    int width = 0;
    int height = 0;
    std::array<QRgb, 16> palette{};
    std::vector<int> pixels; // row-major, top row first; kTransparent or a palette index

    int at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};
