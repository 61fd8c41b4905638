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

#include "card_list.h"
#include "standin_card.h"

namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// A bottom-up, uncompressed BMP file; 1-bit pictures use palette index 0
// for black and 1 for white.
std::vector<std::uint8_t> bmpFile(const standin::StandIn& p)
{
    const std::uint32_t stride = (static_cast<std::uint32_t>(p.width) * p.bits + 31) / 32 * 4;
    const std::uint32_t imageSize = stride * p.height;
    const std::uint32_t paletteSize = p.bits == 1 ? 8 : 0;
    const std::uint32_t pixelOffset = 14 + 40 + paletteSize;

    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    put32(out, pixelOffset + imageSize);
    put32(out, 0);
    put32(out, pixelOffset);
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(p.width));
    put32(out, static_cast<std::uint32_t>(p.height));
    put16(out, 1);
    put16(out, static_cast<std::uint32_t>(p.bits));
    put32(out, 0);
    put32(out, imageSize);
    put32(out, 0);
    put32(out, 0);
    put32(out, p.coloursUsed);
    put32(out, p.coloursUsed);
    if (p.bits == 1) {
        put32(out, 0x00000000);
        put32(out, 0x00FFFFFF);
    }
    for (int y = p.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(stride, 0);
        for (int x = 0; x < p.width; ++x) {
            const bool ink = standin::isInk(p.shows, p.width, p.height, x, y);
            if (p.bits == 1) {
                if (!ink)
                    row[x / 8] |= 0x80 >> (x % 8);
            } else {
                for (int c = 0; c < 3; ++c)
                    row[x * 3 + c] = ink ? 0 : 0xFF;
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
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
        for (const standin::StandIn& p : standin::standInsFor(readCardList(argv[1]))) {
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
