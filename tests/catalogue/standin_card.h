// Stand-in card pictures for the display tests. Most real cards are not
// typeset yet, so each card number gets a black-and-white picture of the
// card's listed size and depth whose ink spells its number: a test can then
// read from the screen which card is shown.
//
// Ink: a one-pixel frame at the picture's edges; across the centre a bar
// code of 16 cells, 4 px each, most significant bit first (a cell is one
// black column, then two columns black for 1 or white for 0, then a white
// column), 13 rows tall; and above the code's first cell a short mark, so
// the picture reads wrongly if flipped or mirrored.
#pragma once

#include <cstdint>
#include <vector>

#include "catalogue_table.h"

namespace standin {

inline constexpr int kCodeBits = 16;
inline constexpr int kCellWidth = 4;
inline constexpr int kCodeWidth = kCodeBits * kCellWidth;
inline constexpr int kBarHalfHeight = 6;

bool isInk(std::uint16_t number, int width, int height, int x, int y);

// Pictures that no menu entry shows, for placement and depth checks.
inline constexpr std::uint16_t kOversizeCard = 900;  // wider and taller than the picture area
inline constexpr int kOversizeWidth = 518, kOversizeHeight = 220;

// A copy of card `of` (same size and ink) stored at the other depth.
struct DepthTwin {
    std::uint16_t number;
    std::uint16_t of;
    int bits;
};
inline constexpr DepthTwin kDepthTwins[] = {{901, 132, 1}, {902, 250, 24}};

struct StandIn {
    std::uint16_t number;  // resource number
    std::uint16_t shows;   // the number its ink spells
    int width, height, bits;
    std::uint32_t coloursUsed;
};

// One stand-in per listed card, then the extras; throws if a twin's card is not listed.
std::vector<StandIn> standInsFor(const std::vector<catalogue::CardRow>& cards);

}  // namespace standin
