// Every card's text is in the program's resources: RCDATA numbered like
// the card, in Chinese, its plain part and its LaTeX part apart, and
// byte for byte the committed text beside the card's source.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "catalogue_table.h"
#include "compiled_menu.h"
#include "platform/resources/resource_index.h"
#include "res_file_entries.h"

namespace {

std::string committedText(int card)
{
    std::ifstream file(QUILANE_CARDS_DIR "/text/" + std::to_string(card) + ".txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(CardTextResource, EveryCardHasItsTextInChinese)
{
    const auto index = fw::res::ResourceIndex::parse(programResFile());
    const auto entries = listResFileEntries(programResFile());
    ASSERT_TRUE(index && entries);
    const auto cards = catalogue::readCatalogueTable(QUILANE_CARD_LIST);
    ASSERT_GT(cards.size(), 300u);
    for (const catalogue::CardRow& card : cards) {
        SCOPED_TRACE("card " + std::to_string(card.number));
        int found = 0;
        for (const ResFileEntry& e : *entries) {
            if (e.typeIsOrdinal && e.type == fw::res::kTypeRcdata && e.nameIsOrdinal && e.name == card.number) {
                ++found;
                EXPECT_EQ(e.language, fw::res::kLangChineseSimplified);
            }
        }
        EXPECT_EQ(found, 1);
        const auto data = index->find(fw::res::kTypeRcdata, card.number);
        ASSERT_TRUE(data);
        const std::string_view text(reinterpret_cast<const char*>(data->data()), data->size());
        const auto separator = text.find("\n\f\n");
        ASSERT_NE(separator, std::string_view::npos) << "no form-feed line between the parts";
        EXPECT_GT(separator, 0u) << "empty plain part";
        EXPECT_EQ(text.back(), '\n');
        EXPECT_EQ(text, committedText(card.number));
    }
}

} // namespace
