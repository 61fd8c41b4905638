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
constexpr int kViewWidth = QUILANE_PICTURE_AREA_WIDTH;
constexpr int kViewHeight = QUILANE_PICTURE_AREA_HEIGHT;

// Collects the numbers of files named by digits alone with the given extension. Other names are
// ignored, and subfolders are not entered, so the 2x deck does not mix with the cards at their own
// size.
std::set<int> numbersWithExtension(const std::string& extension, const fs::path& folder = kCards) {
    std::set<int> numbers;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() == extension && !stem.empty() &&
            stem.find_first_not_of("0123456789") == std::string::npos)
            numbers.insert(std::stoi(stem));
    }
    return numbers;
}

const std::map<int, CardRow>& table() {
    // Read on first use and then shared by all tests in the process.
    static const auto rows = cardraster::readCardTable((kCards / "cards.tsv").string());
    return rows;
}

// The picture of one card at one scale: its file and the size and depth
// it must have.
struct Picture {
    fs::path path;
    int width, height, bitsPerPixel, coloursUsed;
    int scale; // pixels per pixel of the card at its own size
};

Picture ownSize(const CardRow& row) {
    return {kCards / (std::to_string(row.number) + ".bmp"), row.width, row.height, row.bitsPerPixel, row.coloursUsed, 1};
}

// The deck for 200% screens: twice the size, one bit throughout.
Picture twiceTheSize(const CardRow& row) {
    // Depth and colour count are fixed here instead of taken from the row, so a card that is
    // 24-bit at its own size still has to be 1-bit in this deck.
    return {kCards / "2x" / (std::to_string(row.number) + ".bmp"), 2 * row.width, 2 * row.height, 1, 0, 2};
}

// Compares the header with values derived from the table row alone, so a file whose fields merely
// agree with each other does not pass.
void expectStoredAs(const Picture& p) {
    const BmpFile bmp = readBmpFile(p.path.string());
    // Row length in bytes, rounded up to a multiple of 4: a 1-bit card 113 pixels wide needs 15
    // bytes and is stored in 16.
    const uint32_t stride = (p.width * p.bitsPerPixel + 31) / 32 * 4;
    // Two palette entries of 4 bytes at 1 bit, none at 24 bits, so the pixels start at 62 or 54.
    const uint32_t paletteBytes = p.bitsPerPixel == 1 ? 8 : 0;

    EXPECT_EQ(bmp.magic, "BM");
    EXPECT_EQ(bmp.fileSize, bmp.actualFileSize);
    EXPECT_EQ(bmp.pixelOffset, 14u + 40u + paletteBytes);
    EXPECT_EQ(bmp.actualFileSize, bmp.pixelOffset + stride * p.height);
    EXPECT_EQ(bmp.headerSize, 40u);
    EXPECT_EQ(bmp.width, p.width);
    EXPECT_EQ(bmp.height, p.height); // positive: bottom row first
    EXPECT_EQ(bmp.planes, 1);
    EXPECT_EQ(bmp.bitsPerPixel, p.bitsPerPixel);
    EXPECT_EQ(bmp.compression, 0u);
    EXPECT_EQ(bmp.imageSize, stride * p.height);
    EXPECT_EQ(bmp.xResolution, 0);
    EXPECT_EQ(bmp.yResolution, 0);
    EXPECT_EQ(bmp.coloursUsed, static_cast<uint32_t>(p.coloursUsed));
    EXPECT_EQ(bmp.coloursImportant, static_cast<uint32_t>(p.coloursUsed));
    if (p.bitsPerPixel == 1)
        EXPECT_EQ(bmp.palette, (std::vector<uint32_t>{0x00000000, 0x00ffffff}));
    else
        EXPECT_TRUE(bmp.palette.empty());
}

void expectBlackInkOnWhiteInsideTheVisibleArea(const Picture& p) {
    const BmpFile bmp = readBmpFile(p.path.string());
    // Stops here when the format was not decoded, since the pixels are then empty and at(0, 0)
    // below would read outside them.
    ASSERT_EQ(bmp.pixels.size(), static_cast<size_t>(p.width) * p.height);

    int impure = 0, inkPixels = 0;
    for (uint32_t px : bmp.pixels) {
        // Each comparison adds 0 or 1, so one pass counts stray colours and ink together.
        impure += px != 0x000000 && px != 0xffffff;
        inkPixels += px == 0x000000;
    }
    EXPECT_EQ(impure, 0) << "pixels that are neither pure black nor pure white";
    EXPECT_GT(inkPixels, 0) << "an empty card";
    EXPECT_EQ(bmp.at(0, 0), 0xffffffu) << "top-left pixel";

    // The width lost on each side, rounded up. A card 518 wide loses (518 - 503 + 1) / 2 = 8
    // columns per side, and 15 at twice the size. A card narrower than the view gives a negative
    // number, which max turns into no strip at all.
    const int sideStrip = std::max(0, (p.width - kViewWidth * p.scale + 1) / 2);
    const int endStrip = std::max(0, (p.height - kViewHeight * p.scale + 1) / 2);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const bool hidden = x < sideStrip || x >= p.width - sideStrip || y < endStrip ||
                                y >= p.height - endStrip;
            if (hidden && bmp.ink(x, y)) {
                ADD_FAILURE() << "ink at (" << x << ", " << y << ") falls outside the picture area";
                // One stray pixel is enough to fail the card; going on could report thousands.
                return;
            }
        }
}

// The parameter is a card number. Each test looks up its row with at(), which throws when the
// table lacks the card, so a picture without a row fails.
class CardPicture : public testing::TestWithParam<int> {};

TEST_P(CardPicture, IsStoredAsItsTableRowSays) { expectStoredAs(ownSize(table().at(GetParam()))); }

TEST_P(CardPicture, HoldsBlackInkOnWhiteInsideTheVisibleArea) {
    expectBlackInkOnWhiteInsideTheVisibleArea(ownSize(table().at(GetParam())));
}

TEST_P(CardPicture, AtTwiceTheResolutionIsTwiceTheSizeInOneBit) { expectStoredAs(twiceTheSize(table().at(GetParam()))); }

TEST_P(CardPicture, AtTwiceTheResolutionHoldsBlackInkOnWhiteInsideTheVisibleArea) {
    expectBlackInkOnWhiteInsideTheVisibleArea(twiceTheSize(table().at(GetParam())));
}

// The numbers come from the pictures found in the folder, so a new picture is tested without a
// change here. The set keeps them unique, which the test names built from them require.
INSTANTIATE_TEST_SUITE_P(Committed, CardPicture, testing::ValuesIn([] {
                             const std::set<int> n = numbersWithExtension(".bmp");
                             return std::vector<int>(n.begin(), n.end());
                         }()),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

TEST(CardDeck, EveryTableRowHasItsSourceAndPictureAndNothingElseIsThere) {
    const std::set<int> sources = numbersWithExtension(".tex");
    const std::set<int> pictures = numbersWithExtension(".bmp");
    EXPECT_EQ(sources, pictures);
    EXPECT_EQ(numbersWithExtension(".bmp", kCards / "2x"), pictures) << "the deck at twice the resolution";
    for (int n : sources) EXPECT_TRUE(table().contains(n)) << "card " << n << " has no table row";
    for (const auto& [n, row] : table())
        EXPECT_TRUE(sources.contains(n)) << "card " << n << " of the table has no source " << n
                                         << ".tex (write it, then make cards)";
    EXPECT_TRUE(pictures.contains(472)) << "the introduction card";
}

// The cards a resource list names, in its order, with the resource
// number each gets and the picture it is read from.
struct ListedCard {
    int resource, card;
    std::string folder;
};

// Reads the list line by line and keeps file order and duplicates, both of which the callers
// check. A file that cannot be opened records a failure and gives an empty list.
std::vector<ListedCard> resourceList(const fs::path& path) {
    std::ifstream rc(path);
    EXPECT_TRUE(rc) << path;
    // For 10132 BITMAP "cards/2x/132.bmp" the three groups are resource 10132, folder cards/2x/
    // and card 132.
    const std::regex line(R"((\d+) BITMAP "(cards/(?:2x/)?)(\d+)\.bmp")");
    std::vector<ListedCard> listed;
    std::string text;
    while (std::getline(rc, text)) {
        if (text.starts_with("//") || text.empty()) continue;
        std::smatch m;
        EXPECT_TRUE(std::regex_match(text, m, line)) << text;
        // A line that does not match has already been recorded as a failure; skipping it keeps
        // stoi away from empty groups.
        if (!m.empty()) listed.push_back({std::stoi(m[1]), std::stoi(m[3]), m[2]});
    }
    return listed;
}

TEST(CardDeck, ResourceListNamesExactlyThePictures) {
    std::set<int> listed;
    for (const ListedCard& c : resourceList(kCards / "cards.rc")) {
        EXPECT_EQ(c.resource, c.card);
        EXPECT_EQ(c.folder, "cards/");
        // The set alone would swallow a repeated card, so the result of the insertion is checked
        // as well.
        EXPECT_TRUE(listed.insert(c.card).second) << "listed twice: " << c.card;
    }
    EXPECT_EQ(listed, numbersWithExtension(".bmp"));
}

// The picture of card N at twice the resolution is bitmap N + 10000, in
// the same order as the cards themselves.
TEST(CardDeck, ResourceListAtTwiceTheResolutionFollowsTheCards) {
    const std::vector<ListedCard> single = resourceList(kCards / "cards.rc");
    const std::vector<ListedCard> twice = resourceList(kCards / "cards2x.rc");
    // The loop below indexes both lists by the same position, so unequal lengths must end the test
    // here.
    ASSERT_EQ(twice.size(), single.size());
    for (size_t i = 0; i < twice.size(); ++i) {
        EXPECT_EQ(twice[i].card, single[i].card);
        // Card 472 becomes resource 10472. Adding to the card number rather than to the other
        // list's resource number keeps this check independent of that list.
        EXPECT_EQ(twice[i].resource, single[i].card + 10000);
        EXPECT_EQ(twice[i].folder, "cards/2x/");
    }
}

TEST(CardTable, CoversTheWholeCatalogueWithSizesInRange) {
    EXPECT_EQ(table().begin()->first, 132);
    EXPECT_EQ(table().rbegin()->first, 472);
    std::set<int> deep;
    for (const auto& [n, row] : table()) {
        EXPECT_GE(row.width, 113) << n;
        EXPECT_LE(row.width, 518) << n;
        EXPECT_GE(row.height, 25) << n;
        EXPECT_LE(row.height, 220) << n;
        EXPECT_EQ(row.command.has_value(), n != 472) << n << ": only the introduction has no entry";
        if (row.bitsPerPixel == 24) deep.insert(n);
        EXPECT_EQ(row.coloursUsed, n == 370 ? 2 : 0) << n;
    }
    EXPECT_EQ(deep, (std::set<int>{132, 133, 139, 148, 152, 162, 186, 472}));
}

} // namespace
