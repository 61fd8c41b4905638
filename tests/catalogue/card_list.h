// The card list res/cards/cards.tsv: every card's number, pixel size,
// depth, colour count and menu path.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CardListing {
    std::uint16_t number = 0;
    int width = 0, height = 0;
    int bits = 0;
    std::uint32_t coloursUsed = 0;
    std::string menuPath;  // "popup > ... > label", UTF-8, without CR and LF
};

// Throws if the file cannot be read or a row is malformed.
std::vector<CardListing> readCardList(const std::string& path);
