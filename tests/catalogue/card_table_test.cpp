// The program's command table against its compiled menu and its cards: one
// row per entry, in menu order, each with its own card, and every card in
// the program shown by exactly one entry, the introduction by none.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "catalogue/card_command.h"
#include "compiled_menu.h"
#include "platform/resources/resource_index.h"
#include "res_file_entries.h"

namespace {

constexpr std::uint16_t kIntroduction = 472;
// Bitmap N + 10000 is card N at twice the resolution.
constexpr std::uint16_t kDoubleDeckOffset = 10000;

// Reads the table itself, so the index must be below kCardCommandCount.
std::string rowName(std::size_t i)
{
    return "table row " + std::to_string(i) + " (command " + std::to_string(kCardCommands[i].command) + ", card " +
           std::to_string(kCardCommands[i].card) + ")";
}

TEST(CardTable, HasTheMenusIdentifiersInMenuOrder)
{
    std::vector<std::uint16_t> menuCommands;
    for (const auto& item : compiledTopicMenu())
        if (!item.popup)
            menuCommands.push_back(item.command);
    ASSERT_FALSE(menuCommands.empty());
    ASSERT_EQ(menuCommands.size(), kCardCommandCount);
    for (std::size_t i = 0; i < kCardCommandCount; ++i)
        EXPECT_EQ(kCardCommands[i].command, menuCommands[i]) << rowName(i);
}

TEST(CardTable, NoTwoRowsShareAnIdentifierOrACard)
{
    std::set<std::uint16_t> commands, cards;
    for (std::size_t i = 0; i < kCardCommandCount; ++i) {
        const CardCommand& row = kCardCommands[i];
        EXPECT_TRUE(commands.insert(row.command).second) << rowName(i) << ": identifier repeated";
        EXPECT_TRUE(row.command >= 32778 && row.command <= 33234) << rowName(i);
        EXPECT_TRUE(cards.insert(row.card).second) << rowName(i) << ": card repeated";
        EXPECT_TRUE(row.card >= 132 && row.card <= 469) << rowName(i);
    }
    EXPECT_FALSE(cards.contains(kIntroduction));
}

// The cards the program carries are the rows' cards and the introduction,
// each once, and each at twice the resolution too.
TEST(CardTable, EveryCardInTheProgramIsShownByOneEntryButTheIntroduction)
{
    const auto entries = listResFileEntries(programResFile());
    ASSERT_TRUE(entries) << "unreadable resource file " QUILANE_RES_FILE;
    std::map<std::uint16_t, int> stored;  // bitmap resource -> times stored
    for (const auto& e : *entries)
        if (e.typeIsOrdinal && e.type == fw::res::kTypeBitmap && e.nameIsOrdinal)
            ++stored[e.name];

    std::map<std::uint16_t, int> expected{{kIntroduction, 1}, {kIntroduction + kDoubleDeckOffset, 1}};
    for (std::size_t i = 0; i < kCardCommandCount; ++i) {
        ++expected[kCardCommands[i].card];
        ++expected[static_cast<std::uint16_t>(kCardCommands[i].card + kDoubleDeckOffset)];
    }
    for (const auto& [card, times] : expected)
        EXPECT_EQ(stored[card], times) << "bitmap " << card;
    for (const auto& [card, times] : stored)
        EXPECT_TRUE(expected.contains(card)) << "bitmap " << card << " is shown by no entry";
}

}  // namespace
