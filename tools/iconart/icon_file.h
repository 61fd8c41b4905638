// Encodes single-image .ico and .cur files.
#pragma once

#include "paletted_image.h"

#include <QImage>
#include <QPoint>

#include <cstdint>
#include <vector>

// A 32-bit icon; `image` must have only fully opaque or fully transparent
// pixels, since the AND mask is derived from its alpha.
std::vector<std::uint8_t> encodeIcon(const QImage& image);

// A 4-bit cursor with its hot spot.
std::vector<std::uint8_t> encodeCursor(const PalettedImage& image, QPoint hotSpot);
