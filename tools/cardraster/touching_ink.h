// Finds where ink of two marks of a drawn page touches, diagonals and
// shared pixels included, that intended_joins.h does not allow.
#pragma once

#include "glyph_renderer.h"
#include "page.h"
#include "page_rasterizer.h"

#include <vector>

namespace cardraster {

struct InkTouch {
    PageItem a, b; // a comes first on the page
    Pixel at;      // the topmost, then leftmost, pixel of a's ink on or next to b's
    double designGap; // the white between them in the design, in the page's pixels
};

std::vector<InkTouch> touchingInk(const Page& page, const DrawnPage& drawn, const std::vector<NativeFont>& fonts,
                                  GlyphRenderer& glyphs, int scale);

} // namespace cardraster
