// What the build writes from the catalogue table: the menu script that the
// resource compiler reads, the command table that the program compiles,
// and a flat list of the menu for the desktop test's shell scripts.
#pragma once

#include <string>
#include <vector>

#include "catalogue_table.h"
#include "topic_tree.h"

namespace catalogue {

// The MENU statement of resource IDR_TOPIC_MENU.
std::string menuScript(const std::vector<TopicItem>& bar);

// One CARD_COMMAND(command, card) line per entry, in menu order.
std::string commandTable(const std::vector<CardRow>& rows);

// One line per item, depth first, after a line of column names:
// depth (1 on the menu bar), "popup" or "entry", command, card, label as
// the table spells it; tab-separated.
std::string flatMenu(const std::vector<TopicItem>& bar);

} // namespace catalogue
