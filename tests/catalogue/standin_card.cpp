#include "standin_card.h"

#include <stdexcept>
#include <string>

namespace standin {

bool isInk(std::uint16_t number, int width, int height, int x, int y)
{
    if (x == 0 || y == 0 || x == width - 1 || y == height - 1)
        return true;
    const int codeLeft = (width - kCodeWidth) / 2;
    const int centre = height / 2;
    const int cx = x - codeLeft;
    // The bar starts at centre - 6, so this mark at centre - 8 leaves one white row between them.
    if (y == centre - kBarHalfHeight - 2)
        return cx >= 0 && cx < kCellWidth;
    if (cx < 0 || cx >= kCodeWidth || y < centre - kBarHalfHeight || y > centre + kBarHalfHeight)
        return false;
    // For 250, cell 8 shifts by 7 and gives 1, and cell 15 shifts by 0 and gives 0.
    const int bit = (number >> (kCodeBits - 1 - cx / kCellWidth)) & 1;
    switch (cx % kCellWidth) {
    case 0:
        return true;
    case 3:
        return false;
    default:
        return bit != 0;
    }
}

std::vector<StandIn> standInsFor(const std::vector<catalogue::CardRow>& cards)
{
    std::vector<StandIn> out;
    for (const catalogue::CardRow& c : cards) {
        const auto number = static_cast<std::uint16_t>(c.number);
        out.push_back({number, number, c.width, c.height, c.bitsPerPixel, static_cast<std::uint32_t>(c.coloursUsed)});
    }
    out.push_back({kOversizeCard, kOversizeCard, kOversizeWidth, kOversizeHeight, 1, 0});
    for (const DepthTwin& twin : kDepthTwins) {
        bool found = false;
        for (const catalogue::CardRow& c : cards) {
            if (c.number == twin.of) {
                out.push_back({twin.number, twin.of, c.width, c.height, twin.bits, 0});
                found = true;
            }
        }
        if (!found)
            throw std::runtime_error("the card list has no card " + std::to_string(twin.of));
    }
    return out;
}

}  // namespace standin
