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
    const GlyphBitmap* bitmap; // as drawn: the rendered one, or widened for fake bold
};

// A glyph goes on its rounded pen origin, except one whose hinting moved
// its ink off the design (RenderedGlyph::inkOffset). That one may go a
// pixel either way, as long as its ink centre stays within a pixel of the
// design's; along each line the glyphs take the places that make the white
// between them closest to the typeset white, so that rounding errors do
// not pile up on one side of a sign. No glyph is moved into one it stands
// apart from, or away from one it meets in the design.
std::vector<GlyphOnCanvas> placeGlyphs(const std::vector<PlacedGlyph>& glyphs, GlyphRenderer& renderer);

// Keeps white the design has between glyphs side by side. Where the ink
// of two glyphs, as drawn (fake bold included), touches although their
// design boxes stand at least half a pixel apart across, the later glyph
// goes one pixel right, or failing that the earlier one pixel left. A
// glyph that the move would make touch the next one takes that one along,
// and a glyph meeting it in the design (a piece of the same sign) goes
// with it; a move that would make any other touch, with a glyph or with
// the page's rules (`rules`, drawn where they round to), is not made. Each glyph
// moves once at most, so none ends more than a pixel from its place, and
// the move only spreads through glyphs a pixel apart, never to a column
// set further off.
void keepWhiteBetween(std::vector<GlyphOnCanvas>& glyphs, const Canvas& rules);

} // namespace cardraster
