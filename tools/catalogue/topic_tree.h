// The topic menu as the catalogue table's menu paths make it: popups in
// the order their first entries come, entries in table order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue_table.h"

namespace catalogue {

struct TopicItem {
    std::string label; // UTF-8, CR and LF as themselves
    bool popup = false;
    std::uint16_t command = 0; // entries only
    int card = 0;              // entries only
    std::vector<TopicItem> children;
};

// The menu bar's items. Throws std::runtime_error naming the row whose path
// does not fit: a popup whose entries do not follow one another, a path
// given twice, or a label that is both an entry and a popup.
std::vector<TopicItem> topicTree(const std::vector<CardRow>& rows, const std::string& name);

} // namespace catalogue
