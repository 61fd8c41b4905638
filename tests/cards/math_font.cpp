#include "math_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace cardtest {

uint16_t mathGlyph(char32_t code) {
    FT_Library library;
    if (FT_Init_FreeType(&library)) return 0;
    FT_Face face;
    uint16_t glyph = 0;
    if (!FT_New_Face(library, kMathFont, 0, &face)) {
        glyph = static_cast<uint16_t>(FT_Get_Char_Index(face, code));
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return glyph;
}

} // namespace cardtest
