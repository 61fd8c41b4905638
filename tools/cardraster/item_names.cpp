#include "item_names.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <filesystem>

namespace cardraster {
namespace {

std::string utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

} // namespace

struct ItemNames::Impl {
    std::vector<NativeFont> fonts;
    FT_Library library = nullptr;
    std::map<int, FT_Face> faces;
    std::map<int, std::map<uint16_t, char32_t>> characters; // per font, a glyph's lowest character

    FT_Face face(int font) {
        auto [it, fresh] = faces.try_emplace(font, nullptr);
        if (fresh) {
            if (FT_New_Face(library, fonts[font].path.c_str(), fonts[font].faceIndex, &it->second)) it->second = nullptr;
            auto& chars = characters[font];
            FT_UInt index = 0;
            if (it->second)
                for (FT_ULong code = FT_Get_First_Char(it->second, &index); index != 0;
                     code = FT_Get_Next_Char(it->second, code, &index))
                    chars.try_emplace(static_cast<uint16_t>(index), static_cast<char32_t>(code));
        }
        return it->second;
    }

    std::string glyph(const PlacedGlyph& g) {
        const NativeFont& font = fonts[g.font];
        std::string out = "glyph";
        if (FT_Face f = face(g.font)) {
            const auto& chars = characters[g.font];
            if (auto c = chars.find(g.glyph); c != chars.end()) {
                char code[16];
                std::snprintf(code, sizeof code, " U+%04X ", static_cast<unsigned>(c->second));
                out += code + utf8(c->second);
            }
            char name[64] = "";
            if (FT_HAS_GLYPH_NAMES(f) && !FT_Get_Glyph_Name(f, g.glyph, name, sizeof name) && name[0])
                out += std::string(" '") + name + "'";
            else
                out += " #" + std::to_string(g.glyph);
        } else {
            out += " #" + std::to_string(g.glyph);
        }
        out += " (" + std::filesystem::path(font.path).stem().string() + " " + number(font.sizeBp) + " px";
        if (font.embolden > 0) out += " fake bold";
        return out + ")";
    }
};

ItemNames::ItemNames(const std::vector<NativeFont>& fonts) : impl_(std::make_unique<Impl>()) {
    impl_->fonts = fonts;
    FT_Init_FreeType(&impl_->library);
}

ItemNames::~ItemNames() {
    for (auto& [font, face] : impl_->faces)
        if (face) FT_Done_Face(face);
    FT_Done_FreeType(impl_->library);
}

std::string ItemNames::name(const Page& page, PageItem item) {
    switch (item.kind) {
    case PageItem::Kind::Glyph:
        return impl_->glyph(page.glyphs[item.index]);
    case PageItem::Kind::Rule: {
        const PlacedRule& r = page.rules[item.index];
        return "rule " + number(r.width) + "x" + number(r.height) + " at (" + number(r.x) + "," + number(r.y) + ")";
    }
    case PageItem::Kind::Line: {
        const PlacedLine& l = page.lines[item.index];
        return "line (" + number(l.x1) + "," + number(l.y1) + ")-(" + number(l.x2) + "," + number(l.y2) + ")";
    }
    }
    return "";
}

std::string ItemNames::touch(const Page& page, const InkTouch& t) {
    return "ink touches at (" + std::to_string(t.at.x) + "," + std::to_string(t.at.y) + "): " + name(page, t.a) + " and " +
           name(page, t.b) + ", " + number(t.designGap) + " px apart in the design";
}

} // namespace cardraster
