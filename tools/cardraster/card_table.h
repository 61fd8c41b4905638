// The cards of the catalogue table (res/cards/cards.tsv) by number, as the
// pipeline and the card tests use them.
#pragma once

#include <map>
#include <string>

namespace cardraster {

struct CardRow {
    int number = 0;
    int width = 0;
    int height = 0;
    int bitsPerPixel = 1;
    int coloursUsed = 0;
    std::string menuPath; // as the table spells it; empty for a card no entry shows
    int line = 0;  // where the table lists it: cards.rc keeps the table's order
};

// Throws std::runtime_error on a malformed table, naming the line.
std::map<int, CardRow> readCardTable(const std::string& path);

} // namespace cardraster
