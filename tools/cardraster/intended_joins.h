// The one list of touches the card style means: where ink of two marks of
// a page may touch on the pixel grid. Every other touch is a fault.
#pragma once

#include "glyph_renderer.h"
#include "page.h"
#include "page_rasterizer.h"

#include <vector>

namespace cardraster {

// Marks whose design comes closer than this, in the card's own pixels,
// cannot be told apart on its pixel grid: they meet.
constexpr double kMeetTolerance = 0.3;

class IntendedJoins {
public:
    // `fonts` are the deck's, at the card's own size; `glyphs` drew the
    // page, at `scale`.
    IntendedJoins(const Page& page, const std::vector<NativeFont>& fonts, GlyphRenderer& glyphs, int scale);

    bool allow(PageItem a, PageItem b) const;

    // White between two marks in the design, in the page's pixels; 0 or
    // less where they overlap.
    double designGap(PageItem a, PageItem b) const;

    // Where a mark's ink lies in the typeset design, in the page's pixels:
    // a box, or for a sketch line the pen's stroke around its centre line.
    struct DesignShape {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // a box's corners, or a line's ends
        double halfWidth = 0;                  // a line's half stroke; 0 for a box
        bool isLine = false;
    };

private:
    size_t slot(PageItem item) const;
    bool meet(size_t a, size_t b) const;
    double gap(size_t a, size_t b) const;

    const Page& page_;
    double tolerance_;
    std::vector<DesignShape> shapes_; // per mark: the glyphs, then the rules, then the lines
    std::vector<size_t> sign_;        // per mark, a mark standing for the sign it is a piece of
};

} // namespace cardraster
