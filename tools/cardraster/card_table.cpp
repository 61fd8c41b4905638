#include "card_table.h"

namespace cardraster {

std::map<int, CardRow> readCardTable(const std::string& path) {
    std::map<int, CardRow> rows;
    for (CardRow& row : catalogue::readCatalogueTable(path)) rows[row.number] = std::move(row);
    return rows;
}

} // namespace cardraster
