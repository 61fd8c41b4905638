// cardraster: turns every page of a typeset card deck (XDV) into its
// card picture NNN.bmp, and lists the pictures in cards.rc. A card that
// cannot be drawn is named and the exit status is 1, but only after every
// other card has been written, so that authors can go on with the rest.
//
//   cardraster DECK.xdv CARDS.tsv OUTPUT_DIR

#include "card_table.h"
#include "deck_writer.h"
#include "glyph_renderer.h"
#include "xdv_reader.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <set>
#include <stdexcept>
#include <vector>

using namespace cardraster;

namespace {

// Lists the cards in the table's order: the program reads its resources in
// file order as it needs them, so the card it shows at start comes first.
void writeResourceList(const std::string& path, const std::set<int>& typeset, const std::map<int, CardRow>& table) {
    std::vector<int> cards(typeset.begin(), typeset.end());
    std::stable_sort(cards.begin(), cards.end(), [&](int a, int b) { return table.at(a).line < table.at(b).line; });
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
        const DeckResult result = writeCardPictures(deck, table, outDir, glyphs);
        writeResourceList(outDir + "/cards.rc", result.typeset, table);
        if (!result.refused.empty()) {
            for (const RefusedCard& r : result.refused)
                std::cerr << "cardraster: card " << r.card << ": " << r.reason << "\n";
            std::cerr << "cardraster: " << result.refused.size() << " card(s) refused, every other card written\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "cardraster: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
