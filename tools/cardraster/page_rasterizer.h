// Draws one typeset page onto a canvas of the card's size. `scale` is how
// many pixels stand for one pixel of the card at its own size: the page's
// positions, and the renderer's glyphs, are at that scale already (see
// deck_scaling.h); rules and lines are drawn at least that thick.
#pragma once

#include "canvas.h"
#include "glyph_renderer.h"
#include "page.h"

namespace cardraster {

Canvas rasterizePage(const Page& page, int width, int height, GlyphRenderer& glyphs, int scale = 1);

} // namespace cardraster
