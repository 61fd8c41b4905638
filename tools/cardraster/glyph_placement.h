// Where each glyph's bitmap goes on the card's pixel grid.
#pragma once

#include "glyph_renderer.h"
#include "page.h"

#include <vector>

namespace cardraster {

struct GlyphOnCanvas {
    const PlacedGlyph* placed;
    const RenderedGlyph* rendered;
    int left, top; // canvas position of the bitmap's top-left corner
};

// A glyph goes on its rounded pen origin, except one whose hinting moved
// its ink off the design (RenderedGlyph::inkOffset). That one may go a
// pixel either way, as long as its ink centre stays within a pixel of the
// design's; along each line the glyphs take the places that make the white
// between them closest to the typeset white, so that rounding errors do
// not pile up on one side of a sign. No glyph is moved into one it stands
// apart from, or away from one it meets in the design.
std::vector<GlyphOnCanvas> placeGlyphs(const std::vector<PlacedGlyph>& glyphs, GlyphRenderer& renderer);

} // namespace cardraster
