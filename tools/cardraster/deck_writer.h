// Turns every page of a typeset deck into its card picture. A card that
// cannot be drawn as its row asks is refused on its own, so that one bad
// card does not keep the others from being written.
#pragma once

#include "card_table.h"
#include "glyph_renderer.h"
#include "page.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace cardraster {

struct RefusedCard {
    int card = 0; // 0 where the page carries no card number
    std::string reason;
};

struct DeckResult {
    std::set<int> typeset;             // every card number found in the deck
    std::vector<RefusedCard> refused;  // in page order; their pictures are not written
    // Cards whose picture shows ink of two marks touching where the style
    // means them apart (touching_ink.h), one message per pair of marks.
    // Their pictures are written.
    std::map<int, std::vector<std::string>> touchingInk;
};

// Writes OUTPUT_DIR/NNN.bmp for every page that can be drawn. At a scale
// above 1 the deck and the renderer are at that scale (deck_scaling.h) and
// every picture is `scale` times its row's size, one bit black on white.
DeckResult writeCardPictures(const Deck& deck, const std::map<int, CardRow>& table, const std::string& outputDir,
                             GlyphRenderer& glyphs, int scale = 1);

} // namespace cardraster
