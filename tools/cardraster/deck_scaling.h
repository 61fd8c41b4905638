// A typeset deck at a higher resolution: every position and size on its
// pages multiplied, so that one big point becomes `scale` pixels.
#pragma once

#include "page.h"

namespace cardraster {

// Fonts keep their sizes; a GlyphRenderer of the same scale draws them.
Deck scaledDeck(const Deck& deck, int scale);

} // namespace cardraster
