#include "glyph_renderer.h"

#include "units.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

namespace cardraster {
namespace {

// How much narrower vertical strokes are drawn where their stems are
// thinned: 5/8 px, in 26.6 fixed point. It takes stems of 1.4-1.7 px below
// one pixel wide, which dropout control still draws as one whole pixel.
constexpr FT_Pos kStemThinning = 40;

// How much heavier the outlines of a face with hand-made strikes are drawn
// above a card's own size: 1/2 px, in 26.6 fixed point. Its strikes draw
// every stroke one pixel wide; its outlines at twice the size give
// one-pixel hairlines, half the weight of the same card at its own size
// and spindly beside the math. Widened, its strokes come out two pixels
// wide, as the strikes' do scaled.
constexpr FT_Pos kStrikeFaceWidening = 32;

void check(FT_Error error, const std::string& what) {
    if (error) throw std::runtime_error(what + " (FreeType error " + std::to_string(error) + ")");
}

struct InkBox {
    int left = 0, top = 0, right = -1, bottom = -1; // inclusive, in bitmap coordinates
    bool empty() const { return right < left; }
};

InkBox inkBox(const GlyphBitmap& b) {
    InkBox box{b.width, b.height, -1, -1};
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (b.at(x, y)) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

GlyphBitmap copyMono(const FT_GlyphSlot slot) {
    const FT_Bitmap& src = slot->bitmap;
    if (src.pixel_mode != FT_PIXEL_MODE_MONO && src.width > 0)
        throw std::runtime_error("FreeType returned a non-monochrome bitmap");
    GlyphBitmap out;
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.width = static_cast<int>(src.width);
    out.height = static_cast<int>(src.rows);
    out.ink.resize(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        const unsigned char* row = src.buffer + static_cast<ptrdiff_t>(y) * src.pitch;
        for (int x = 0; x < out.width; ++x)
            out.ink[static_cast<size_t>(y) * out.width + x] = (row[x >> 3] >> (7 - (x & 7))) & 1;
    }
    return out;
}

// Regular faces whose own one-bit hinting gives letters and digits stems
// of one and two pixels side by side at body sizes.
bool hintsStemsUnevenly(FT_Face face) {
    const std::string family = face->family_name ? face->family_name : "";
    const std::string style = face->style_name ? face->style_name : "";
    return family == "Liberation Serif" && style == "Regular";
}

// Latin and Greek letters and digits, plain or in the mathematical styles.
bool isAlphanumeric(FT_ULong code) {
    return (code < 0x80 && std::isalnum(static_cast<int>(code))) || (code >= 0x391 && code <= 0x3FF) ||
           (code >= 0x2100 && code <= 0x214F) || (code >= 0x1D400 && code <= 0x1D7FF);
}

struct HandGlyph {
    const GlyphBitmap* bitmap = nullptr;
    bool drawnBold = false;
};

} // namespace

struct GlyphRenderer::Impl {
    FT_Library library = nullptr;
    std::vector<NativeFont> fonts;
    int scale = 1;
    std::vector<FT_Face> faces; // one per deck font, opened on first use
    std::vector<FT_Int32> hinting; // load flags that pick each face's hinter
    std::vector<bool> thinStems;   // sizes at which stems are narrowed to one pixel
    std::vector<bool> movesInk;    // hinting shifts ink off the design's place
    std::map<int, std::set<uint16_t>> alphanumerics; // per font, glyphs of letters and digits
    std::map<std::pair<int, uint16_t>, RenderedGlyph> cache;
    HandGlyphs hand;
    // Per font, the hand-made pictures of its glyphs at its size and weight.
    std::vector<std::map<uint16_t, HandGlyph>> handMade;

    FT_Face face(int font) {
        if (faces[font]) return faces[font];
        const NativeFont& f = fonts[font];
        FT_Face face = nullptr;
        check(FT_New_Face(library, f.path.c_str(), f.faceIndex, &face), "cannot open " + f.path);
        const double ppem = f.sizeBp * scale;
        // Whole pixel sizes select a font's hand-tuned bitmap strikes.
        if (std::abs(ppem - std::round(ppem)) < 0.01)
            check(FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::round(ppem))), "size " + f.path);
        else
            check(FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(ppem * 64)), 72, 72),
                  "size " + f.path);
        if (f.extend != 1.0 || f.slant != 0.0) {
            FT_Matrix m{static_cast<FT_Fixed>(std::lround(f.extend * 65536)),
                        static_cast<FT_Fixed>(std::lround(f.slant * 65536)), 0, 0x10000};
            FT_Set_Transform(face, &m, nullptr);
        }
        // Fonts without a hinting program (DejaVu Math TeX Gyre, for one)
        // come out ragged in one bit unless the auto-hinter fits them.
        FT_ULong fpgm = 0, prep = 0;
        FT_Load_Sfnt_Table(face, TTAG_fpgm, 0, nullptr, &fpgm);
        FT_Load_Sfnt_Table(face, TTAG_prep, 0, nullptr, &prep);
        const bool autohinted = fpgm == 0 && prep == 0;
        hinting[font] = FT_LOAD_TARGET_MONO | (autohinted ? FT_LOAD_FORCE_AUTOHINT : 0);
        // A tenth-of-an-em stem is 1.4-1.7 px at 14-16 px, where the
        // auto-hinter's one-bit mode rounds some glyphs' stems to two pixels
        // and others' to one (a, b, c and 0 bold beside x and n at 15 px).
        // Below, it gives one pixel nearly throughout; from 17 px, two.
        // Faces with bitmap strikes are left alone: their outlines only
        // place the strikes.
        // Liberation Serif's own hinting mixes them from 12 px (a two-pixel
        // 0 at 12, 4 at 15, 2 and 3 at 16 px) and runs the serifs of n into
        // one bar at 12 px; at 10 and 11 px it gives one pixel throughout,
        // where thinned script digits would lose their shape.
        thinStems[font] = (autohinted && !FT_HAS_FIXED_SIZES(face) && ppem > 13.99 && ppem < 16.99) ||
                          (hintsStemsUnevenly(face) && ppem > 11.99 && ppem < 16.99);
        // Hinting, a face's own or the auto-hinter's, fits stems to whole
        // pixels and moves ink by up to a pixel (the auto-hinter draws the
        // math face's 1 nearly a pixel left of its design); strikes are
        // placed by alignToOutline.
        movesInk[font] = !FT_HAS_FIXED_SIZES(face);
        if (!transformed(font)) findHandMade(font, face, ppem);
        faces[font] = face;
        return face;
    }

    bool transformed(int font) const { return fonts[font].extend != 1.0 || fonts[font].slant != 0.0; }

    // A picture drawn for fake bold is taken as it is; for a fake bold
    // font without one, the regular picture is widened like any glyph.
    void findHandMade(int font, FT_Face face, double ppem) {
        const std::string& path = fonts[font].path;
        const bool bold = fonts[font].embolden > 0;
        for (const auto& [key, bitmap] : hand.forFace(path.substr(path.find_last_of('/') + 1), pixelSize100(ppem))) {
            const auto glyph = static_cast<uint16_t>(FT_Get_Char_Index(face, key.code));
            if (glyph == 0 || (key.bold && !bold)) continue;
            HandGlyph& entry = handMade[font][glyph];
            if (!entry.bitmap || key.bold) entry = {bitmap, key.bold};
        }
    }

    // Where one-bit hinting gives uneven stems, letters and digits are
    // fitted only vertically and every vertical stroke narrowed, which
    // leaves each stem one pixel wide, as a hinted screen face draws them. Signs, delimiters and radicals keep one-bit hinting:
    // their strokes meet rules and other pieces, and dots stay square.
    bool hasThinnedStems(int font, uint16_t glyph) {
        if (!thinStems[font]) return false;
        auto [it, fresh] = alphanumerics.try_emplace(font);
        if (fresh) {
            FT_UInt index = 0;
            for (FT_ULong code = FT_Get_First_Char(faces[font], &index); index != 0;
                 code = FT_Get_Next_Char(faces[font], code, &index))
                if (isAlphanumeric(code)) it->second.insert(static_cast<uint16_t>(index));
        }
        return it->second.count(glyph) > 0;
    }

    GlyphBitmap renderOutline(int font, uint16_t glyph, bool thinned) {
        FT_Face face = faces[font];
        const FT_Int32 flags = thinned ? FT_LOAD_TARGET_LIGHT | FT_LOAD_FORCE_AUTOHINT : hinting[font];
        check(FT_Load_Glyph(face, glyph, flags | FT_LOAD_NO_BITMAP), "load glyph");
        FT_Outline& outline = face->glyph->outline;
        if (thinned) check(FT_Outline_EmboldenXY(&outline, -kStemThinning, 0), "thin stems");
        if (FT_HAS_FIXED_SIZES(face) && scale > 1)
            check(FT_Outline_EmboldenXY(&outline, kStrikeFaceWidening, kStrikeFaceWidening), "widen strokes");
        // Without dropout control thin hairlines of script letters vanish.
        outline.flags &= ~FT_OUTLINE_IGNORE_DROPOUTS;
        outline.flags |= FT_OUTLINE_SMART_DROPOUTS | FT_OUTLINE_INCLUDE_STUBS;
        check(FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO), "render glyph");
        return copyMono(face->glyph);
    }

    OutlineBox designBox(FT_Face face, uint16_t glyph) {
        check(FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), "load outline");
        FT_BBox box;
        FT_Outline_Get_CBox(&face->glyph->outline, &box);
        return {box.xMin / 64.0, box.yMin / 64.0, box.xMax / 64.0, box.yMax / 64.0};
    }

    // Some bitmap strikes centre full-width punctuation in the em box while
    // the outline (which the typesetter measured) puts it in a corner; move
    // such bitmaps to where the outline puts them.
    void alignToOutline(GlyphBitmap& strike, const GlyphBitmap& fromOutline) {
        const InkBox a = inkBox(strike), b = inkBox(fromOutline);
        if (a.empty() || b.empty()) return;
        const double ax = strike.left + (a.left + a.right) / 2.0, bx = fromOutline.left + (b.left + b.right) / 2.0;
        const double ay = -strike.top + (a.top + a.bottom) / 2.0, by = -fromOutline.top + (b.top + b.bottom) / 2.0;
        const int dx = snap(bx - ax), dy = snap(by - ay);
        if (std::abs(dx) >= 2) strike.left += dx;
        if (std::abs(dy) >= 2) strike.top -= dy;
    }

    RenderedGlyph render(int font, uint16_t glyph) {
        FT_Face f = face(font);
        RenderedGlyph out;
        out.outline = designBox(f, glyph);
        bool fromStrike = false;
        const auto handMadeGlyph = handMade[font].find(glyph);
        const bool byHand = handMadeGlyph != handMade[font].end();
        if (byHand) {
            out.bitmap = *handMadeGlyph->second.bitmap;
        } else if (!transformed(font) && FT_HAS_FIXED_SIZES(f)) {
            check(FT_Load_Glyph(f, glyph, FT_LOAD_TARGET_MONO), "load glyph");
            fromStrike = f->glyph->format == FT_GLYPH_FORMAT_BITMAP;
            if (fromStrike) {
                out.bitmap = copyMono(f->glyph);
                alignToOutline(out.bitmap, renderOutline(font, glyph, false));
            }
        }
        if (!fromStrike && !byHand) out.bitmap = renderOutline(font, glyph, hasThinnedStems(font, glyph));
        const InkBox ink = inkBox(out.bitmap);
        if (movesInk[font] && !ink.empty())
            out.inkOffset = (out.outline.xMin + out.outline.xMax) / 2 - (out.bitmap.left + (ink.left + ink.right + 1) / 2.0);
        // XeTeX records fake bold as a stroke width in hundredths of the em.
        // The page draws it, as it depends on the neighbours' ink. It is
        // rounded at one pixel per big point and then scaled, so that bold
        // stands out from regular as much at every scale.
        if (fonts[font].embolden > 0 && !(byHand && handMadeGlyph->second.drawnBold))
            out.boldShift = std::max(1, snap(fonts[font].embolden * fonts[font].sizeBp / 100.0)) * scale;
        return out;
    }
};

GlyphRenderer::GlyphRenderer(const std::vector<NativeFont>& fonts, int scale, HandGlyphs hand)
    : impl_(std::make_unique<Impl>()) {
    if (scale < 1) throw std::runtime_error("scale below one pixel per big point");
    check(FT_Init_FreeType(&impl_->library), "FreeType init");
    // The classic interpreter runs the fonts' own black-and-white hinting.
    FT_UInt classic = TT_INTERPRETER_VERSION_35;
    FT_Property_Set(impl_->library, "truetype", "interpreter-version", &classic);
    impl_->fonts = fonts;
    impl_->scale = scale;
    impl_->faces.assign(fonts.size(), nullptr);
    impl_->hinting.assign(fonts.size(), 0);
    impl_->thinStems.assign(fonts.size(), false);
    impl_->movesInk.assign(fonts.size(), false);
    impl_->hand = std::move(hand);
    impl_->handMade.assign(fonts.size(), {});
}

GlyphRenderer::~GlyphRenderer() {
    for (FT_Face f : impl_->faces)
        if (f) FT_Done_Face(f);
    FT_Done_FreeType(impl_->library);
}

const RenderedGlyph& GlyphRenderer::glyph(int font, uint16_t glyphIndex) {
    const auto key = std::make_pair(font, glyphIndex);
    auto it = impl_->cache.find(key);
    if (it == impl_->cache.end()) it = impl_->cache.emplace(key, impl_->render(font, glyphIndex)).first;
    return it->second;
}

} // namespace cardraster
