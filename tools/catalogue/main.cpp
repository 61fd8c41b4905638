// quilane_catalogue_gen: writes the topic menu script, the command table
// and the flat menu list from the catalogue table, or names the row that
// keeps it from doing so.
//
//   quilane_catalogue_gen CARDS.tsv MENU.rc COMMANDS.def MENU_LIST.tsv

#include "catalogue_outputs.h"
#include "catalogue_table.h"
#include "topic_tree.h"

#include <fstream>
#include <iostream>
#include <stdexcept>

namespace {

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: quilane_catalogue_gen CARDS.tsv MENU.rc COMMANDS.def MENU_LIST.tsv\n";
        return 2;
    }
    try {
        const auto rows = catalogue::readCatalogueTable(argv[1]);
        const auto bar = catalogue::topicTree(rows, argv[1]);
        writeFile(argv[2], catalogue::menuScript(bar));
        writeFile(argv[3], catalogue::commandTable(rows));
        writeFile(argv[4], catalogue::flatMenu(bar));
    } catch (const std::exception& e) {
        std::cerr << "quilane_catalogue_gen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
