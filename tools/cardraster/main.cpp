// cardraster: turns every page of a typeset card deck (XDV) into its
// card picture NNN.bmp, and lists the pictures in cards.rc; then draws the
// deck again at twice the resolution for 200% screens, into 2x/NNN.bmp,
// listed in cards2x.rc, and records the glyphs both decks draw in
// glyphs-drawn.tsv. Glyphs that HAND_GLYPHS.txt has a picture for are drawn
// from it. A card that cannot be drawn is named and the exit status is 1,
// but only after every other card has been written, so that authors can go
// on with the rest. So is a card whose ink of two marks touches where the
// style keeps them apart, with the marks and the pixel (its picture is
// written), unless KNOWN_TOUCHING_INK lists it (known_touching_ink.h).
//
//   cardraster DECK.xdv CARDS.tsv HAND_GLYPHS.txt OUTPUT_DIR [KNOWN_TOUCHING_INK]
//
// With --page-sizes it prints each card's number, width and height from
// the table, one card a line, for the typesetting script's pages.
//
//   cardraster --page-sizes CARDS.tsv

#include "card_table.h"
#include "deck_scaling.h"
#include "deck_writer.h"
#include "glyph_census.h"
#include "glyph_renderer.h"
#include "known_touching_ink.h"
#include "xdv_reader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <stdexcept>
#include <vector>

using namespace cardraster;

namespace {

// The picture of card N at twice the resolution is bitmap resource
// N + 10000; the program's bitmap loader looks for it there.
constexpr int kDoubleDeckIdOffset = 10000;

struct DeckListing {
    const char* heading;
    const char* folder; // under res/, where the pictures are
    int idOffset;
};

const DeckListing kSingleListing{"Card pictures", "cards/", 0};
const DeckListing kDoubleListing{"Card pictures at twice the resolution, for 200% screens", "cards/2x/",
                                 kDoubleDeckIdOffset};

// Lists the cards in the table's order: the program reads its resources in
// file order as it needs them, so the card it shows at start comes first.
void writeResourceList(const std::string& path, const DeckListing& listing, const std::set<int>& typeset,
                       const std::map<int, CardRow>& table) {
    std::vector<int> cards(typeset.begin(), typeset.end());
    std::stable_sort(cards.begin(), cards.end(), [&](int a, int b) { return table.at(a).line < table.at(b).line; });
    std::ofstream out(path, std::ios::trunc);
    out << "// " << listing.heading << ", written by the card pipeline (make cards); do not edit.\n";
    for (int card : cards)
        out << card + listing.idOffset << " BITMAP \"" << listing.folder << card << ".bmp\"\n";
    if (!out) throw std::runtime_error("cannot write " + path);
}

void writeCensus(const std::string& path, const Deck& deck) {
    std::ofstream out(path, std::ios::trunc);
    out << glyphCensus(deck, 1) << glyphCensus(deck, 2);
    if (!out) throw std::runtime_error("cannot write " + path);
}

// Names the deck's refused cards and its faults of touching ink; returns
// how many cards or list entries are at fault.
size_t report(const DeckResult& result, const KnownTouchingInk& known, int scale, const char* deck) {
    for (const RefusedCard& r : result.refused) std::cerr << "cardraster: card " << r.card << deck << ": " << r.reason << "\n";
    const TouchingInkVerdict touching = judgeTouchingInk(result.touchingInk, known, scale, deck);
    for (const std::string& f : touching.faults) std::cerr << "cardraster: " << f << "\n";
    if (touching.known > 0)
        std::cerr << "cardraster: " << touching.known << " card(s)" << deck << " on the list of known touching ink\n";
    return result.refused.size() + touching.faults.size();
}

} // namespace

int main(int argc, char** argv) {
    const bool pageSizes = argc == 3 && std::string(argv[1]) == "--page-sizes";
    if (argc != 5 && argc != 6 && !pageSizes) {
        std::cerr << "usage: cardraster DECK.xdv CARDS.tsv HAND_GLYPHS.txt OUTPUT_DIR [KNOWN_TOUCHING_INK]\n"
                     "       cardraster --page-sizes CARDS.tsv\n";
        return 2;
    }
    try {
        if (pageSizes) {
            for (const auto& [number, row] : readCardTable(argv[2]))
                std::cout << number << ' ' << row.width << ' ' << row.height << '\n';
            return 0;
        }
        const Deck deck = readXdvFile(argv[1]);
        const auto table = readCardTable(argv[2]);
        const HandGlyphs hand = HandGlyphs::read(argv[3]);
        const std::string outDir = argv[4];
        const KnownTouchingInk known = argc == 6 ? readKnownTouchingInk(argv[5]) : KnownTouchingInk{};
        GlyphRenderer glyphs(deck.fonts, 1, hand);
        const DeckResult single = writeCardPictures(deck, table, outDir, glyphs);
        writeResourceList(outDir + "/cards.rc", kSingleListing, single.typeset, table);

        const std::string doubleDir = outDir + "/2x";
        std::filesystem::create_directories(doubleDir);
        GlyphRenderer doubleGlyphs(deck.fonts, 2, hand);
        const DeckResult twice = writeCardPictures(scaledDeck(deck, 2), table, doubleDir, doubleGlyphs, 2);
        writeResourceList(outDir + "/cards2x.rc", kDoubleListing, twice.typeset, table);
        writeCensus(outDir + "/glyphs-drawn.tsv", deck);

        if (report(single, known, 1, "") + report(twice, known, 2, " (2x)") > 0) {
            std::cerr << "cardraster: cards at fault, named above; every picture not refused is written\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "cardraster: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
