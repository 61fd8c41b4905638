// Hand-made one-bit glyphs that stand in for FreeType's at the few sizes
// where its fitting makes one glyph read as another (an italic n with a
// flat top reads as π). They are drawn in a text file, one picture per
// face, code point, pixel size and weight (see res/cards/README.md).
#pragma once

#include "canvas.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace cardraster {

struct HandGlyphKey {
    std::string face;    // the font file's name, without its folder
    char32_t code = 0;   // the character the glyph is mapped from
    int pixelSize100 = 0; // em size in pixels, in hundredths (9.45 px is 945)
    bool bold = false;   // drawn for fake bold, which is then not applied again

    auto operator<=>(const HandGlyphKey&) const = default;
};

class HandGlyphs {
public:
    HandGlyphs() = default;
    // Throws std::runtime_error naming the line of anything malformed.
    static HandGlyphs read(const std::string& path);
    static HandGlyphs parse(const std::string& text);

    // Every picture for that face at that size.
    std::vector<std::pair<HandGlyphKey, const GlyphBitmap*>> forFace(const std::string& face, int pixelSize100) const;

private:
    std::map<HandGlyphKey, GlyphBitmap> glyphs_;
};

// A pixel size as the file keys it.
int pixelSize100(double pixels);

} // namespace cardraster
