// Reading a small hand-made XDV file: positions, fonts, rules and our
// specials, and refusing what the rasterizer cannot draw.
#include "xdv_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using cardraster::Deck;

constexpr int32_t kOneInchSp = 4736287; // what TeX makes of -1in, negated

// Writes an XDV file byte by byte, numbers with the high byte first. Calls append in the order
// they are chained and nothing is checked, which lets the tests build broken files too. The
// constructor has already written the preamble, so a chain starts at beginPage().
class XdvBuilder {
public:
    XdvBuilder() {
        // The two large numbers are the fraction that makes one file unit a scaled point, 1/65536
        // pt; the 1000 is a magnification of one.
        byte(247); byte(7); u32(25400000); u32(473628672); u32(1000); byte(0);
    }
    XdvBuilder& byte(uint8_t b) { bytes.push_back(b); return *this; }
    XdvBuilder& u16(uint16_t v) { byte(v >> 8); byte(v & 0xff); return *this; }
    XdvBuilder& u32(uint32_t v) { u16(v >> 16); u16(v & 0xffff); return *this; }
    // The 44 bytes are DVI's ten page counters and the link to the previous page, four bytes each.
    // They stay zero, so the card number can come only from the special.
    XdvBuilder& beginPage() { byte(139); for (int i = 0; i < 44; ++i) byte(0); return *this; }
    XdvBuilder& endPage() { return byte(140); }
    // The length takes a single byte, so a text may have at most 255 characters; a longer one
    // would wrap and leave its tail to be read as commands.
    XdvBuilder& special(const std::string& s) {
        byte(239); byte(static_cast<uint8_t>(s.size()));
        for (char c : s) byte(static_cast<uint8_t>(c));
        return *this;
    }
    XdvBuilder& right(int32_t sp) { byte(146); return u32(static_cast<uint32_t>(sp)); }
    XdvBuilder& down(int32_t sp) { byte(160); return u32(static_cast<uint32_t>(sp)); }
    // The embolden value follows only when its flag bit is set, so the two must be written
    // together or everything after them shifts by four bytes. It is fixed point with 16 fraction
    // bits: 0x20000 is 2.0.
    XdvBuilder& nativeFont(uint32_t k, int32_t sizeSp, const std::string& path, uint32_t index, int32_t embolden) {
        byte(252); u32(k); u32(static_cast<uint32_t>(sizeSp)); u16(embolden ? 0x4000 : 0);
        byte(static_cast<uint8_t>(path.size()));
        for (char c : path) byte(static_cast<uint8_t>(c));
        u32(index);
        if (embolden) u32(static_cast<uint32_t>(embolden));
        return *this;
    }
    std::vector<uint8_t> bytes;
};

// A page as XeTeX writes one for a card: origin moved to the corner,
// page size and card number, a word of two glyphs, a rule and a line.
std::vector<uint8_t> cardPage() {
    // The pen starts its work at (10, 20) pt. The second glyph's offset of (6, -1) puts it at (16,
    // 19), and the run's advance of 12 takes the pen to x = 22. The rule is put there without
    // moving the pen, and the line starts 5 pt lower, at (22, 25), between a push and a pop that
    // restore the position.
    XdvBuilder x;
    x.beginPage()
        .special("pdf:pagesize width 273.01999pt height 89.33374pt")
        .right(-kOneInchSp).down(-kOneInchSp)
        .special("quilane:card 427")
        .nativeFont(7, 986726, "/fonts/song.ttc", 3, 0x20000)
        .byte(171 + 7)                       // select font 7
        .right(10 * 65536).down(20 * 65536)  // pen to (10pt, 20pt)
        .byte(253).u32(12 * 65536).u16(2)    // two glyphs, advance 12pt
        .u32(0).u32(0).u32(6 * 65536).u32(static_cast<uint32_t>(-65536))
        .u16(0x2230).u16(0x0017)
        .byte(137).u32(65536).u32(30 * 65536) // rule 1pt high, 30pt wide
        .byte(141).down(5 * 65536).special("quilane:line 0 0 40 -10").byte(142)
        .endPage()
        .nativeFont(7, 986726, "/fonts/song.ttc", 3, 0x20000) // postamble repeat
        .byte(248);
    return x.bytes;
}

// TeX has 72.27 points to the inch and the deck 72, so 10 pt comes to about 9.963.
double bp(double pt) { return pt * 72.0 / 72.27; }

TEST(XdvReader, PlacesGlyphsRulesAndLinesFromTheCorner) {
    const Deck deck = cardraster::readXdv(cardPage());
    ASSERT_EQ(deck.pages.size(), 1u);
    const auto& page = deck.pages[0];
    EXPECT_EQ(page.card, 427);
    EXPECT_NEAR(page.widthBp, 272.0, 1e-3);
    EXPECT_NEAR(page.heightBp, 89.0, 1e-3);

    ASSERT_EQ(deck.fonts.size(), 1u) << "the postamble's repeat definition is the same font";
    EXPECT_EQ(deck.fonts[0].path, "/fonts/song.ttc");
    EXPECT_EQ(deck.fonts[0].faceIndex, 3u);
    // 986726 / 65536 is 15.05625 pt, and times 72 / 72.27 that makes 15.
    EXPECT_NEAR(deck.fonts[0].sizeBp, 15.0, 1e-3);
    EXPECT_DOUBLE_EQ(deck.fonts[0].embolden, 2.0);

    ASSERT_EQ(page.glyphs.size(), 2u);
    EXPECT_EQ(page.glyphs[0].glyph, 0x2230);
    EXPECT_NEAR(page.glyphs[0].x, bp(10), 1e-4);
    EXPECT_NEAR(page.glyphs[0].y, bp(20), 1e-4);
    EXPECT_EQ(page.glyphs[1].glyph, 0x0017);
    EXPECT_NEAR(page.glyphs[1].x, bp(16), 1e-4);
    EXPECT_NEAR(page.glyphs[1].y, bp(19), 1e-4);

    ASSERT_EQ(page.rules.size(), 1u);
    EXPECT_NEAR(page.rules[0].x, bp(22), 1e-4) << "after the glyph run's advance";
    EXPECT_NEAR(page.rules[0].y, bp(19), 1e-4) << "a rule stands on the baseline";
    EXPECT_NEAR(page.rules[0].width, bp(30), 1e-4);
    EXPECT_NEAR(page.rules[0].height, bp(1), 1e-4);

    ASSERT_EQ(page.lines.size(), 1u);
    EXPECT_NEAR(page.lines[0].x1, bp(22), 1e-4);
    EXPECT_NEAR(page.lines[0].y1, bp(25), 1e-4);
    // The special's numbers are already in the deck's units, so 40 is added outside bp();
    // converting it would give about 39.85 and miss the tolerance.
    EXPECT_NEAR(page.lines[0].x2, bp(22) + 40, 1e-4);
    EXPECT_NEAR(page.lines[0].y2, bp(25) - 10, 1e-4);
}

// A rule set in a line (\vrule) moves the pen on by its width; one put
// (\hrule) leaves it where it was.
TEST(XdvReader, SetRulesMoveThePenOnAndPutRulesDoNot) {
    XdvBuilder x;
    x.beginPage()
        .special("pdf:pagesize width 100pt height 50pt")
        .right(-kOneInchSp).down(-kOneInchSp)
        .special("quilane:card 369")
        .right(10 * 65536).down(20 * 65536)
        .byte(132).u32(2 * 65536).u32(3 * 65536)   // set: 2pt high, 3pt wide
        .byte(137).u32(65536).u32(5 * 65536)       // put: 1pt high, 5pt wide
        .byte(132).u32(65536).u32(65536)           // set again
        .endPage()
        .byte(248);
    const Deck deck = cardraster::readXdv(x.bytes);
    ASSERT_EQ(deck.pages.size(), 1u);
    const auto& rules = deck.pages[0].rules;
    ASSERT_EQ(rules.size(), 3u);
    EXPECT_NEAR(rules[0].x, bp(10), 1e-4);
    EXPECT_NEAR(rules[0].height, bp(2), 1e-4);
    EXPECT_NEAR(rules[1].x, bp(13), 1e-4) << "after the set rule's width";
    EXPECT_NEAR(rules[2].x, bp(13), 1e-4) << "the put rule left the pen in place";
}

TEST(XdvReader, RefusesWhatItCannotDraw) {
    // The preamble takes 15 bytes and the page's opening 45, so the first 60 bytes end just after
    // a page has begun, with nothing on it and no end.
    const std::vector<uint8_t> good = cardPage();
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + 60)},
        {"not DVI", std::vector<uint8_t>{'%', 'P', 'D', 'F'}},
        {"a TFM character", [&] {
             XdvBuilder x;
             x.beginPage().byte('A').endPage().byte(248);
             return x.bytes;
         }()},
        {"glyphs before a font", [&] {
             XdvBuilder x;
             x.beginPage().byte(253).u32(0).u16(1).u32(0).u32(0).u16(5).endPage().byte(248);
             return x.bytes;
         }()},
        {"pop without push", [&] {
             XdvBuilder x;
             x.beginPage().byte(142).endPage().byte(248);
             return x.bytes;
         }()},
    };
    // An exception of an unrelated type fails the case as surely as none at all, and the remaining
    // cases still run.
    for (const Case& c : cases) EXPECT_THROW(cardraster::readXdv(c.bytes), std::runtime_error) << c.what;
}

} // namespace
