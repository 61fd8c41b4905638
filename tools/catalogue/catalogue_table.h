// The catalogue table, res/cards/cards.tsv: every card with its pixel
// size, depth and colour count, and the topic-menu entry that shows it,
// the entries in menu order. This is its one reader: the build writes the
// menu script and the command table from it, and the card tools and the
// tests read it here.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace catalogue {

struct CardRow {
    int number = 0;
    int width = 0;
    int height = 0;
    int bitsPerPixel = 1;
    int coloursUsed = 0;
    std::optional<std::uint16_t> command; // none: no entry shows the card
    // The popups from the menu bar down, then the entry's own label; UTF-8,
    // CR and LF as themselves. Empty when there is no entry.
    std::vector<std::string> menuPath;
    int line = 0; // where the table lists it
};

// Rows in table order. Lines starting with '#' are comments. Throws
// std::runtime_error naming the file and line of the first bad row: a
// missing or malformed field, a card or command given twice, a bad path.
std::vector<CardRow> readCatalogueTable(const std::string& path);
std::vector<CardRow> parseCatalogueTable(std::istream& in, const std::string& name);

// The path as the table spells it: labels joined by " > ", CR and LF as
// \r and \n, a backslash doubled.
std::string spelledPath(const std::vector<std::string>& menuPath);

} // namespace catalogue
