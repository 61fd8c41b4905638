// What one typeset card page asks to be drawn, in device-independent units.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cardraster {

// A native font as XeTeX defines it: file, face and the transformations
// that fontspec features such as FakeBold and FakeSlant turn into.
struct NativeFont {
    std::string path;
    uint32_t faceIndex = 0;
    double sizeBp = 0;     // em size in big points (= pixels)
    double extend = 1.0;   // horizontal scale
    double slant = 0.0;    // x shift per unit of height
    double embolden = 0.0; // stroke width XeTeX records for fake bold
};

// Positions are in big points from the page's top-left corner, y down.
struct PlacedGlyph {
    int font = 0;   // index into Deck::fonts
    uint16_t glyph = 0;
    double x = 0;   // pen origin on the baseline
    double y = 0;
};

// A filled rectangle: left, top, width, height.
struct PlacedRule {
    double x = 0, y = 0, width = 0, height = 0;
};

// A one-pixel line drawn from our own special.
struct PlacedLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct Page {
    int card = 0;           // from the card special; 0 when missing
    double widthBp = 0;     // from the page-size special
    double heightBp = 0;
    bool mayBleed = false;  // the card's content deliberately runs off the page
    std::vector<PlacedGlyph> glyphs;
    std::vector<PlacedRule> rules;
    std::vector<PlacedLine> lines;
};

struct Deck {
    std::vector<NativeFont> fonts;
    std::vector<Page> pages;
};

} // namespace cardraster
