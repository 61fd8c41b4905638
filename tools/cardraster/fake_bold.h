// Fake bold on the pixel grid: a glyph drawn wider to the right, as the
// typesetter asks for faces that have no bold of their own.
#pragma once

#include "canvas.h"

#include <functional>

namespace cardraster {

// Ink of the finished page around a glyph, in the glyph bitmap's
// coordinates: the glyph's own ink and that of its neighbours.
using InkAround = std::function<bool(int x, int y)>;

// Extends every horizontal run of the glyph's ink `shift` pixels to the
// right, but never into a pixel that would close the white between two
// strokes: one whose right neighbour is ink, or one that would touch a
// stroke diagonally below or above it. Dense characters keep their
// counters open, and a glyph keeps a pixel of white from the next one.
GlyphBitmap embolden(const GlyphBitmap& glyph, int shift, const InkAround& ink);

} // namespace cardraster
