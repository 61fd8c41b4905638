// Turns glyphs of the deck's native fonts into hinted one-bit images with
// FreeType, never by thresholding anti-aliased coverage.
#pragma once

#include "canvas.h"
#include "hand_glyphs.h"
#include "page.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace cardraster {

// The design outline's box in pixels relative to the pen, y pointing up.
struct OutlineBox {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

struct RenderedGlyph {
    GlyphBitmap bitmap;
    OutlineBox outline;
    int boldShift = 0; // pixels fake bold widens the glyph by; 0 for none
    // How far right of the bitmap's ink centre the design's lies, in
    // pixels, for a hinted outline face, whose hinting shifts and widens
    // ink within its advance; the typesetter spaced the design. 0 for
    // bitmap strikes, which alignToOutline places.
    double inkOffset = 0;
};

class GlyphRenderer {
public:
    // Draws the fonts at `scale` pixels per big point: at 2 each glyph is
    // hinted afresh at twice its size, not enlarged. A glyph that `hand`
    // has a picture for at its pixel size is drawn from that picture.
    explicit GlyphRenderer(const std::vector<NativeFont>& fonts, int scale = 1, HandGlyphs hand = {});
    ~GlyphRenderer();
    GlyphRenderer(const GlyphRenderer&) = delete;
    GlyphRenderer& operator=(const GlyphRenderer&) = delete;

    const RenderedGlyph& glyph(int font, uint16_t glyphIndex);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace cardraster
