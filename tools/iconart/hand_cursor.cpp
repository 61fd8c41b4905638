#include "hand_cursor.h"

#include <array>
#include <string_view>

namespace {

constexpr int kSize = 32;

// The classic 16-colour palette, one character per colour, of which the
// hand uses a few; '.' lets the screen show through. Index 0 must stay
// black: transparent pixels are stored with it.
struct Ink {
    char symbol;
    QRgb colour;
};
constexpr std::array<Ink, 16> kInks{{
    {'K', qRgb(0, 0, 0)},       {'m', qRgb(128, 0, 0)},     {'g', qRgb(0, 128, 0)},
    {'o', qRgb(128, 128, 0)},   {'N', qRgb(0, 0, 128)},     {'p', qRgb(128, 0, 128)},
    {'t', qRgb(0, 128, 128)},   {'L', qRgb(192, 192, 192)}, {'D', qRgb(128, 128, 128)},
    {'r', qRgb(255, 0, 0)},     {'l', qRgb(0, 255, 0)},     {'y', qRgb(255, 255, 0)},
    {'B', qRgb(0, 0, 255)},     {'f', qRgb(255, 0, 255)},   {'c', qRgb(0, 255, 255)},
    {'W', qRgb(255, 255, 255)},
}};
constexpr char kClear = '.';
constexpr int kUnknownSymbol = -2;

// The index finger's tip is the hot spot: its top outline pixel is at (12, 1).
constexpr QPoint kHotSpot(12, 1);

// K outline, W skin, L shading on the side away from the light,
// B and N the cuff and its shadow.
constexpr std::array<std::string_view, kSize> kPixels{{
    "................................",
    "...........KKK..................",
    "..........KWWWK.................",
    "..........KWWLK.................",
    "..........KWWLK.................",
    "..........KWWLK.................",
    "..........KWWLK.................",
    "..........KWWLKKK...............",
    "..........KWWLKWWKKK............",
    "..........KWWLKWWLKWKK..........",
    "..........KWWLKWWLKWWLKK........",
    "..........KWWLKWWLKWWLKWK.......",
    ".....KKK..KWWLKWWLKWWLKWLK......",
    "....KWWLK.KWWWLWWWLWWWLWLK......",
    "....KWWWLKKWWWWWWWWWWWWWLK......",
    ".....KWWWLKWWWWWWWWWWWWWLK......",
    ".....KWWWWLWWWWWWWWWWWWWLK......",
    "......KWWWWWWWWWWWWWWWWWLK......",
    "......KWWWWWWWWWWWWWWWWLLK......",
    ".......KWWWWWWWWWWWWWWWLK.......",
    ".......KWWWWWWWWWWWWWWWLK.......",
    "........KWWWWWWWWWWWWWLK........",
    "........KWWWWWWWWWWWWLLK........",
    ".......KKKKKKKKKKKKKKKKKK.......",
    ".......KBBBBBBBBBBBBBBBNK.......",
    ".......KBBBBBBBBBBBBBBBNK.......",
    ".......KBBBBBBBBBBBBBBBNK.......",
    ".......KNNNNNNNNNNNNNNNNK.......",
    ".......KKKKKKKKKKKKKKKKKK.......",
    "................................",
    "................................",
    "................................",
}};

constexpr int inkIndex(char symbol)
{
    for (std::size_t i = 0; i < kInks.size(); ++i)
        if (kInks[i].symbol == symbol)
            return static_cast<int>(i);
    return symbol == kClear ? PalettedImage::kTransparent : kUnknownSymbol;
}

consteval bool pixelsAreWellFormed()
{
    for (std::string_view row : kPixels) {
        if (row.size() != kSize)
            return false;
        for (char symbol : row)
            if (inkIndex(symbol) == kUnknownSymbol)
                return false;
    }
    return true;
}
static_assert(pixelsAreWellFormed(), "every row has 32 known symbols");
static_assert(kPixels[kHotSpot.y()][kHotSpot.x()] == 'K' && kPixels[kHotSpot.y() - 1][kHotSpot.x()] == kClear, "the hot spot is the fingertip's outline");

} // namespace

Cursor linkHandCursor()
{
    Cursor cursor;
    cursor.hotSpot = kHotSpot;
    cursor.image.width = kSize;
    cursor.image.height = kSize;
    for (std::size_t i = 0; i < kInks.size(); ++i)
        cursor.image.palette[i] = kInks[i].colour;
    for (std::string_view row : kPixels)
        for (char symbol : row)
            cursor.image.pixels.push_back(inkIndex(symbol));
    return cursor;
}
