#include "glyph_census.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>

namespace cardraster {
namespace {

// Characters of each glyph of a face, the lowest where several map to one.
std::map<FT_UInt, FT_ULong> charactersOf(FT_Library library, const NativeFont& font) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, font.path.c_str(), font.faceIndex, &face))
        throw std::runtime_error("cannot open " + font.path);
    std::map<FT_UInt, FT_ULong> characters;
    FT_UInt glyph = 0;
    for (FT_ULong code = FT_Get_First_Char(face, &glyph); glyph != 0; code = FT_Get_Next_Char(face, code, &glyph))
        characters.try_emplace(glyph, code);
    FT_Done_Face(face);
    return characters;
}

} // namespace

std::string glyphCensus(const Deck& deck, int scale) {
    std::set<std::pair<int, uint16_t>> drawn;
    for (const Page& page : deck.pages)
        for (const PlacedGlyph& g : page.glyphs) drawn.emplace(g.font, g.glyph);
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw std::runtime_error("FreeType init");
    std::map<std::pair<std::string, uint32_t>, std::map<FT_UInt, FT_ULong>> characters;
    std::set<std::string> lines;
    for (const auto& [font, glyph] : drawn) {
        const NativeFont& f = deck.fonts[font];
        auto it = characters.find({f.path, f.faceIndex});
        if (it == characters.end()) it = characters.emplace(std::make_pair(f.path, f.faceIndex), charactersOf(library, f)).first;
        const auto code = it->second.find(glyph);
        char character[16] = "-";
        if (code != it->second.end()) std::snprintf(character, sizeof character, "U+%04lX", code->second);
        char line[1024];
        std::snprintf(line, sizeof line, "%s\t%u\t%.3f\t%d\t%.3f\t%.3f\t%.3f\t%u\t%s\n", f.path.c_str(), f.faceIndex,
                      f.sizeBp, scale, f.extend, f.slant, f.embolden, glyph, character);
        lines.insert(line);
    }
    FT_Done_FreeType(library);
    std::string out;
    for (const std::string& l : lines) out += l;
    return out;
}

} // namespace cardraster
