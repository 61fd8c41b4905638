#include "fake_bold.h"

namespace cardraster {
namespace {

// Inking (x, y) would close a gap: ink right of it, or ink diagonally
// right of it that no pixel in its own column or the one left of it
// already touches.
bool closesGap(const InkAround& ink, int x, int y) {
    if (ink(x + 1, y)) return true;
    for (int dy : {-1, 1})
        if (ink(x + 1, y + dy) && !ink(x, y + dy) && !ink(x - 1, y + dy)) return true;
    return false;
}

} // namespace

GlyphBitmap embolden(const GlyphBitmap& glyph, int shift, const InkAround& ink) {
    GlyphBitmap out = glyph;
    out.width = glyph.width + shift;
    out.ink.assign(static_cast<size_t>(out.width) * out.height, 0);
    auto set = [&](int x, int y) { out.ink[static_cast<size_t>(y) * out.width + x] = 1; };
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x) {
            if (!glyph.at(x, y)) continue;
            set(x, y);
            for (int s = 1; s <= shift && !ink(x + s, y) && !closesGap(ink, x + s, y); ++s) set(x + s, y);
        }
    return out;
}

} // namespace cardraster
