// A supersampled inside/outside grid, the starting point of the icon's shading.
#pragma once

#include <QPainterPath>

#include <cstdint>
#include <vector>

struct Mask {
    int size = 0;
    std::vector<std::uint8_t> inside; // row-major, 1 inside

    bool at(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < size && y < size && inside[static_cast<std::size_t>(y * size + x)] != 0;
    }
};

// Fills `paths` (in design units) without antialiasing into a grid of
// `size` cells, `scale` cells per unit. Aliased fills sample pixel centres
// with integer arithmetic, so the grid is the same on every run.
Mask rasteriseMask(const std::vector<QPainterPath>& paths, int size, double scale);
