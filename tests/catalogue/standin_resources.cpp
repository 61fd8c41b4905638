#include "standin_resources.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "catalogue_table.h"
#include "support/test_support.h"
#include "standin_card.h"

std::span<const std::uint8_t> standInResFile()
{
    // Static, so the returned span stays valid between calls. A file that cannot be opened gives
    // an empty span.
    static const std::vector<std::uint8_t> bytes = [] {
        std::ifstream file(QUILANE_STANDIN_RES, std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }();
    return bytes;
}

bool useStandIns() { return fw::test::useResources(standInResFile()); }

QImage expectedStandIn(std::uint16_t number)
{
    static const std::vector<standin::StandIn> standIns = standin::standInsFor(catalogue::readCatalogueTable(QUILANE_CARD_LIST));
    for (const standin::StandIn& s : standIns) {
        if (s.number != number)
            continue;
        QImage image(s.width, s.height, QImage::Format_RGB32);
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x)
                image.setPixel(x, y, standin::isInk(s.shows, s.width, s.height, x, y) ? 0xFF000000 : 0xFFFFFFFF);
        return image;
    }
    return {};
}
