// The cards of the catalogue table (res/cards/cards.tsv) by number, as the
// pipeline and the card tests use them.
#pragma once

#include <map>
#include <string>

#include "catalogue_table.h"

namespace cardraster {

// Its `line` is where the table lists it: cards.rc keeps the table's order.
using CardRow = catalogue::CardRow;

// Throws std::runtime_error on a malformed table, naming the line.
std::map<int, CardRow> readCardTable(const std::string& path);

} // namespace cardraster
