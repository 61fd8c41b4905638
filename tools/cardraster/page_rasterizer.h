// Draws one typeset page onto a canvas of the card's size. `scale` is how
// many pixels stand for one pixel of the card at its own size: the page's
// positions, and the renderer's glyphs, are at that scale already (see
// deck_scaling.h); rules and lines are drawn at least that thick.
#pragma once

#include "canvas.h"
#include "glyph_renderer.h"
#include "page.h"

#include <cstddef>
#include <vector>

namespace cardraster {

// One mark of the page: Page::glyphs[index], rules[index] or lines[index].
struct PageItem {
    enum class Kind { Glyph, Rule, Line };
    Kind kind = Kind::Glyph;
    size_t index = 0;
    bool operator==(const PageItem&) const = default;
};

// The canvas pixels one mark inked, fake bold and joins to its neighbours
// included; pixels it shares with other marks are in each one's list.
struct ItemInk {
    PageItem item;
    std::vector<Pixel> pixels;
};

struct DrawnPage {
    Canvas canvas;
    std::vector<ItemInk> items; // the page's glyphs, then its rules, then its lines
};

DrawnPage drawPage(const Page& page, int width, int height, GlyphRenderer& glyphs, int scale = 1);

Canvas rasterizePage(const Page& page, int width, int height, GlyphRenderer& glyphs, int scale = 1);

} // namespace cardraster
