// Writes a stand-in picture for every card of the card list, plus the
// extras that the placement tests show, and a resource script listing them:
//   quilane_standin_cards <cards.tsv> <output folder>
#include <cstdint>
#include <exception>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bmp_writer.h"
#include "canvas.h"
#include "catalogue_table.h"
#include "standin_card.h"

namespace {

// The stand-in drawn on the card rasterizer's canvas, so that it is stored
// exactly as the real cards are.
std::vector<std::uint8_t> bmpFile(const standin::StandIn& p)
{
    cardraster::Canvas canvas(p.width, p.height);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (standin::isInk(p.shows, p.width, p.height, x, y))
                canvas.set(x, y);
    return cardraster::encodeBmp(canvas, {p.bits, p.coloursUsed});
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: quilane_standin_cards <cards.tsv> <output folder>\n";
        return 2;
    }
    try {
        const std::string folder = argv[2];
        std::ofstream script(folder + "/standin_cards.rc");
        script << "// Stand-in card pictures, written at build time.\n";
        for (const standin::StandIn& p : standin::standInsFor(catalogue::readCatalogueTable(argv[1]))) {
            const std::string name = std::to_string(p.number) + ".bmp";
            const std::vector<std::uint8_t> bytes = bmpFile(p);
            std::ofstream file(folder + "/" + name, std::ios::binary);
            file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            if (!file)
                throw std::runtime_error("cannot write " + folder + "/" + name);
            script << p.number << " BITMAP \"" << folder << "/" << name << "\"\n";
        }
        if (!script)
            throw std::runtime_error("cannot write " + folder + "/standin_cards.rc");
    } catch (const std::exception& e) {
        std::cerr << "quilane_standin_cards: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
