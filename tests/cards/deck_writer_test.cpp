// A deck with bad cards among good ones: the good cards' pictures are
// written, each bad card is named with its reason and gets no picture.
#include "deck_writer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace cardraster;

Page pageWithRule(int card, double left, bool mayBleed = false) {
    Page page;
    page.card = card;
    page.widthBp = 20;
    page.heightBp = 10;
    page.mayBleed = mayBleed;
    page.rules.push_back({left, 4, 5, 2});
    return page;
}

// Table rows of 20×10 px cards.
std::map<int, CardRow> cardsOf20x10(std::initializer_list<int> numbers) {
    std::map<int, CardRow> table;
    for (int n : numbers) {
        CardRow& row = table[n];
        row.number = n;
        row.width = 20;
        row.height = 10;
    }
    return table;
}

TEST(DeckWriter, WritesEveryGoodCardAndNamesEachBadOne) {
    const auto dir = std::filesystem::temp_directory_path() / ("deck_writer_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);

    const std::map<int, CardRow> table = cardsOf20x10({1, 2, 3, 5});
    Deck deck;
    deck.pages.push_back(pageWithRule(1, 2));
    deck.pages.push_back(pageWithRule(2, 17));       // ink runs past the right edge
    deck.pages.push_back(pageWithRule(3, 17, true)); // the card says it bleeds
    deck.pages.push_back(pageWithRule(4, 2));        // no row in the table
    deck.pages.push_back(pageWithRule(1, 2));        // the same card again
    Page wrongSize = pageWithRule(5, 2);
    wrongSize.widthBp = 21;
    deck.pages.push_back(wrongSize);

    GlyphRenderer glyphs(deck.fonts);
    const DeckResult result = writeCardPictures(deck, table, dir.string(), glyphs);

    std::vector<std::pair<int, std::string>> refused;
    for (const RefusedCard& r : result.refused) refused.emplace_back(r.card, r.reason);
    const std::vector<std::pair<int, std::string>> expected{{2, "ink runs off the page"},
                                                            {4, "not in the card table"},
                                                            {1, "typeset twice"},
                                                            {5, "page size differs from the card table"}};
    EXPECT_EQ(refused, expected);
    EXPECT_TRUE(std::filesystem::exists(dir / "1.bmp"));
    EXPECT_TRUE(std::filesystem::exists(dir / "3.bmp"));
    EXPECT_FALSE(std::filesystem::exists(dir / "2.bmp")) << "a clipped picture must not pass for the card";
    EXPECT_FALSE(std::filesystem::exists(dir / "5.bmp"));
    EXPECT_EQ(result.typeset, (std::set<int>{1, 2, 3}));
    std::filesystem::remove_all(dir);
}

// Touching ink does not keep the picture from being written: the author
// looks at it. Two rules 0.4 px apart come out on neighbouring rows; a
// third two rows under the second leaves it no row to move to.
TEST(DeckWriter, NamesACardWhoseInkTouchesAndWritesItsPicture) {
    const auto dir = std::filesystem::temp_directory_path() / ("deck_writer_touch_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::map<int, CardRow> table = cardsOf20x10({1, 2});
    Deck deck;
    deck.pages.push_back(pageWithRule(1, 2));
    deck.pages.push_back(pageWithRule(2, 2));
    deck.pages.back().rules = {{2, 7, 5, 0.6}, {2, 4, 5, 0.6}, {2, 5, 5, 0.6}};
    GlyphRenderer glyphs(deck.fonts);
    const DeckResult result = writeCardPictures(deck, table, dir.string(), glyphs);
    EXPECT_TRUE(result.refused.empty());
    const std::map<int, std::vector<std::string>> expected{
        {2, {"ink touches at (2,4): rule 5.0x0.6 at (2.0,4.0) and rule 5.0x0.6 at (2.0,5.0), 0.4 px apart in the design"}}};
    EXPECT_EQ(result.touchingInk, expected);
    EXPECT_TRUE(std::filesystem::exists(dir / "2.bmp"));
    std::filesystem::remove_all(dir);
}

} // namespace
