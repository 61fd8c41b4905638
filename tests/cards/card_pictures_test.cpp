// Every committed card picture against its row of the card table: the
// stored form the program's loader and resource compiler rely on, and the
// rules every card's ink obeys.
#include "bmp_file.h"
#include "card_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using cardraster::CardRow;

namespace {

const fs::path kCards = QUILANE_CARDS_DIR;

// The picture area shows about this much of a card; a larger card loses
// equal strips on opposite sides.
constexpr int kViewWidth = 503;
constexpr int kViewHeight = 179;

std::set<int> numbersWithExtension(const std::string& extension) {
    std::set<int> numbers;
    for (const auto& entry : fs::directory_iterator(kCards)) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() == extension && !stem.empty() &&
            stem.find_first_not_of("0123456789") == std::string::npos)
            numbers.insert(std::stoi(stem));
    }
    return numbers;
}

const std::map<int, CardRow>& table() {
    static const auto rows = cardraster::readCardTable((kCards / "cards.tsv").string());
    return rows;
}

class CardPicture : public testing::TestWithParam<int> {};

TEST_P(CardPicture, IsStoredAsItsTableRowSays) {
    const CardRow& row = table().at(GetParam());
    const BmpFile bmp = readBmpFile((kCards / (std::to_string(row.number) + ".bmp")).string());
    const uint32_t stride = (row.width * row.bitsPerPixel + 31) / 32 * 4;
    const uint32_t paletteBytes = row.bitsPerPixel == 1 ? 8 : 0;

    EXPECT_EQ(bmp.magic, "BM");
    EXPECT_EQ(bmp.fileSize, bmp.actualFileSize);
    EXPECT_EQ(bmp.pixelOffset, 14u + 40u + paletteBytes);
    EXPECT_EQ(bmp.actualFileSize, bmp.pixelOffset + stride * row.height);
    EXPECT_EQ(bmp.headerSize, 40u);
    EXPECT_EQ(bmp.width, row.width);
    EXPECT_EQ(bmp.height, row.height); // positive: bottom row first
    EXPECT_EQ(bmp.planes, 1);
    EXPECT_EQ(bmp.bitsPerPixel, row.bitsPerPixel);
    EXPECT_EQ(bmp.compression, 0u);
    EXPECT_EQ(bmp.imageSize, stride * row.height);
    EXPECT_EQ(bmp.xResolution, 0);
    EXPECT_EQ(bmp.yResolution, 0);
    EXPECT_EQ(bmp.coloursUsed, static_cast<uint32_t>(row.coloursUsed));
    EXPECT_EQ(bmp.coloursImportant, static_cast<uint32_t>(row.coloursUsed));
    if (row.bitsPerPixel == 1)
        EXPECT_EQ(bmp.palette, (std::vector<uint32_t>{0x00000000, 0x00ffffff}));
    else
        EXPECT_TRUE(bmp.palette.empty());
}

TEST_P(CardPicture, HoldsBlackInkOnWhiteInsideTheVisibleArea) {
    const CardRow& row = table().at(GetParam());
    const BmpFile bmp = readBmpFile((kCards / (std::to_string(row.number) + ".bmp")).string());
    ASSERT_EQ(bmp.pixels.size(), static_cast<size_t>(row.width) * row.height);

    int impure = 0, inkPixels = 0;
    for (uint32_t p : bmp.pixels) {
        impure += p != 0x000000 && p != 0xffffff;
        inkPixels += p == 0x000000;
    }
    EXPECT_EQ(impure, 0) << "pixels that are neither pure black nor pure white";
    EXPECT_GT(inkPixels, 0) << "an empty card";
    EXPECT_EQ(bmp.at(0, 0), 0xffffffu) << "top-left pixel";

    const int sideStrip = std::max(0, (row.width - kViewWidth + 1) / 2);
    const int endStrip = std::max(0, (row.height - kViewHeight + 1) / 2);
    for (int y = 0; y < row.height; ++y)
        for (int x = 0; x < row.width; ++x) {
            const bool hidden = x < sideStrip || x >= row.width - sideStrip || y < endStrip ||
                                y >= row.height - endStrip;
            if (hidden && bmp.ink(x, y)) {
                ADD_FAILURE() << "ink at (" << x << ", " << y << ") falls outside the picture area";
                return;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Committed, CardPicture, testing::ValuesIn([] {
                             const std::set<int> n = numbersWithExtension(".bmp");
                             return std::vector<int>(n.begin(), n.end());
                         }()),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

TEST(CardDeck, EverySourceHasItsPictureAndTableRowAndNothingElseIsThere) {
    const std::set<int> sources = numbersWithExtension(".tex");
    const std::set<int> pictures = numbersWithExtension(".bmp");
    EXPECT_EQ(sources, pictures);
    for (int n : sources) EXPECT_TRUE(table().contains(n)) << "card " << n << " has no table row";
    EXPECT_TRUE(pictures.contains(472)) << "the introduction card";
}

TEST(CardDeck, ResourceListNamesExactlyThePictures) {
    std::ifstream rc(kCards / "cards.rc");
    ASSERT_TRUE(rc);
    const std::regex line(R"((\d+) BITMAP "cards/(\d+)\.bmp")");
    std::set<int> listed;
    std::string text;
    while (std::getline(rc, text)) {
        if (text.starts_with("//") || text.empty()) continue;
        std::smatch m;
        ASSERT_TRUE(std::regex_match(text, m, line)) << text;
        EXPECT_EQ(m[1], m[2]);
        EXPECT_TRUE(listed.insert(std::stoi(m[1])).second) << "listed twice: " << text;
    }
    EXPECT_EQ(listed, numbersWithExtension(".bmp"));
}

TEST(CardTable, CoversTheWholeCatalogueWithSizesInRange) {
    EXPECT_EQ(table().size(), 329u);
    EXPECT_EQ(table().begin()->first, 132);
    EXPECT_EQ(table().rbegin()->first, 472);
    std::set<int> deep;
    for (const auto& [n, row] : table()) {
        EXPECT_GE(row.width, 113) << n;
        EXPECT_LE(row.width, 518) << n;
        EXPECT_GE(row.height, 25) << n;
        EXPECT_LE(row.height, 220) << n;
        EXPECT_FALSE(row.menuPath.empty()) << n;
        if (row.bitsPerPixel == 24) deep.insert(n);
        EXPECT_EQ(row.coloursUsed, n == 370 ? 2 : 0) << n;
    }
    EXPECT_EQ(deep, (std::set<int>{132, 133, 139, 148, 152, 162, 186, 472}));
}

} // namespace
