#include "card_table.h"

#include "catalogue_table.h"

namespace cardraster {

std::map<int, CardRow> readCardTable(const std::string& path) {
    std::map<int, CardRow> rows;
    for (const catalogue::CardRow& r : catalogue::readCatalogueTable(path))
        rows[r.number] = {r.number,      r.width, r.height, r.bitsPerPixel, r.coloursUsed,
                          catalogue::spelledPath(r.menuPath), r.line};
    return rows;
}

} // namespace cardraster
