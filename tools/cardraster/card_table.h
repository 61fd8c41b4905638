// The table of every card's number, pixel size, depth and menu path
// (res/cards/cards.tsv), which both the pipeline and the tests read.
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
    std::string menuPath;
    int line = 0;  // where the table lists it: cards.rc keeps the table's order
};

// Lines starting with '#' are comments. Throws std::runtime_error on a
// malformed row, naming the line.
std::map<int, CardRow> readCardTable(const std::string& path);

} // namespace cardraster
