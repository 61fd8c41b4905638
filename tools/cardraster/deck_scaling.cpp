/*
 * Multiplies the coordinates and sizes of glyphs, rules, lines and pages by a whole factor in a
 * copy, so the caller's deck keeps its own scale: at 2, a rule 3 wide at x 10 becomes 6 wide at x
 * 20.
 */
#include "deck_scaling.h"

namespace cardraster {

Deck scaledDeck(const Deck& deck, int scale) {
    Deck out = deck;
    for (Page& page : out.pages) {
        page.widthBp *= scale;
        page.heightBp *= scale;
        for (PlacedGlyph& g : page.glyphs) {
            g.x *= scale;
            g.y *= scale;
        }
        for (PlacedRule& r : page.rules) {
            r.x *= scale;
            r.y *= scale;
            r.width *= scale;
            r.height *= scale;
        }
        for (PlacedLine& l : page.lines) {
            l.x1 *= scale;
            l.y1 *= scale;
            l.x2 *= scale;
            l.y2 *= scale;
        }
    }
    return out;
}

} // namespace cardraster
