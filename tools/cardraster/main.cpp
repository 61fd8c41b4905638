// cardraster: turns every page of a typeset card deck (XDV) into its
// card picture NNN.bmp, and lists the pictures in cards.rc.
//
//   cardraster DECK.xdv CARDS.tsv OUTPUT_DIR

#include "bmp_writer.h"
#include "card_table.h"
#include "glyph_renderer.h"
#include "page_rasterizer.h"
#include "units.h"
#include "xdv_reader.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <set>
#include <stdexcept>

using namespace cardraster;

namespace {

void checkPage(const Page& page, const std::map<int, CardRow>& table) {
    const std::string name = "card " + std::to_string(page.card);
    if (page.card == 0) throw std::runtime_error("a page carries no card number");
    auto it = table.find(page.card);
    if (it == table.end()) throw std::runtime_error(name + " is not in the card table");
    // Page sizes pass through TeX's points, so allow a hair of round-off.
    if (std::abs(page.widthBp - it->second.width) > 0.01 || std::abs(page.heightBp - it->second.height) > 0.01)
        throw std::runtime_error(name + ": page size differs from the card table");
}

void writeResourceList(const std::string& path, const std::set<int>& cards) {
    std::ofstream out(path, std::ios::trunc);
    out << "// Card pictures, written by the card pipeline (make cards); do not edit.\n";
    for (int card : cards) out << card << " BITMAP \"cards/" << card << ".bmp\"\n";
    if (!out) throw std::runtime_error("cannot write " + path);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: cardraster DECK.xdv CARDS.tsv OUTPUT_DIR\n";
        return 2;
    }
    try {
        const Deck deck = readXdvFile(argv[1]);
        const auto table = readCardTable(argv[2]);
        const std::string outDir = argv[3];
        GlyphRenderer glyphs(deck.fonts);
        std::set<int> written;
        for (const Page& page : deck.pages) {
            checkPage(page, table);
            if (!written.insert(page.card).second)
                throw std::runtime_error("card " + std::to_string(page.card) + " is typeset twice");
            const CardRow& row = table.at(page.card);
            const Canvas canvas = rasterizePage(page, row.width, row.height, glyphs);
            if (canvas.clipped() && !page.mayBleed)
                throw std::runtime_error("card " + std::to_string(page.card) + ": ink runs off the page");
            const BmpFormat format{row.bitsPerPixel, static_cast<uint32_t>(row.coloursUsed)};
            writeFile(outDir + "/" + std::to_string(page.card) + ".bmp", encodeBmp(canvas, format));
        }
        writeResourceList(outDir + "/cards.rc", written);
    } catch (const std::exception& e) {
        std::cerr << "cardraster: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
