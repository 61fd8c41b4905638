// The math face the card tests draw with, and its glyphs by character.
#pragma once

#include <cstdint>

namespace cardtest {

inline const char* const kMathFont = "/usr/share/fonts/truetype/dejavu/DejaVuMathTeXGyre.ttf";

// 0 where the face has no glyph for `code` or is not installed.
uint16_t mathGlyph(char32_t code);

} // namespace cardtest
