// Draws one typeset page onto a canvas of the card's size.
#pragma once

#include "canvas.h"
#include "glyph_renderer.h"
#include "page.h"

namespace cardraster {

Canvas rasterizePage(const Page& page, int width, int height, GlyphRenderer& glyphs);

} // namespace cardraster
