// The record of which glyph the deck draws at which size and weight
// (glyphs-drawn.tsv beside the pictures), so that tests can check every
// glyph as the deck draws it without typesetting the deck.
#pragma once

#include "page.h"

#include <string>

namespace cardraster {

// One line per font and glyph drawn at that scale, sorted: font file, face
// index, size in big points, scale, horizontal scale, slant, fake bold
// stroke, glyph index, and the character it is mapped from as U+XXXX ("-"
// for a glyph no character maps to, such as a piece of a large delimiter).
std::string glyphCensus(const Deck& deck, int scale);

} // namespace cardraster
