// The catalogue table against the menu, the transcribed tree and the card
// list: one row per entry, in menu order, each with its own card.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include <QString>

#include "card_list.h"
#include "catalogue/card_command.h"
#include "compiled_menu.h"
#include "topic_menu_fixture.h"

namespace {

constexpr std::uint16_t kIntroduction = 472;

// Reads the table itself, so the index must be below kCardCommandCount.
std::string rowName(std::size_t i)
{
    return "table row " + std::to_string(i) + " (command " + std::to_string(kCardCommands[i].command) + ", card " +
           std::to_string(kCardCommands[i].card) + ")";
}

TEST(CardTable, HasTheMenusIdentifiersInMenuOrder)
{
    // Popups are left out because the table has rows for entries only; what remains keeps the
    // menu's order.
    std::vector<std::uint16_t> menuCommands;
    for (const auto& item : compiledTopicMenu())
        if (!item.popup)
            menuCommands.push_back(item.command);
    // Both sizes are asserted before the loop, which uses one index for the two lists and would
    // otherwise run past the shorter one.
    ASSERT_EQ(kCardCommandCount, 328u);
    ASSERT_EQ(menuCommands.size(), kCardCommandCount);
    for (std::size_t i = 0; i < kCardCommandCount; ++i)
        EXPECT_EQ(kCardCommands[i].command, menuCommands[i]) << rowName(i);
}

TEST(CardTable, GivesEachEntryItsTranscribedCard)
{
    const auto entries = topicMenuEntries();
    ASSERT_EQ(entries.size(), kCardCommandCount);
    // Rows are paired by position, so one row missing and another added elsewhere would report
    // every row between them, not just those two.
    for (std::size_t i = 0; i < kCardCommandCount; ++i) {
        EXPECT_EQ(kCardCommands[i].command, entries[i].command) << rowName(i) << " vs " << entries[i].where();
        EXPECT_EQ(kCardCommands[i].card, entries[i].card) << rowName(i) << " vs " << entries[i].where();
    }
}

TEST(CardTable, NoTwoRowsShareAnIdentifierOrACard)
{
    std::set<std::uint16_t> commands, cards;
    for (std::size_t i = 0; i < kCardCommandCount; ++i) {
        const CardCommand& row = kCardCommands[i];
        // insert() answers false in its second member when the value is already in the set, which
        // names the later of two equal rows.
        EXPECT_TRUE(commands.insert(row.command).second) << rowName(i) << ": identifier repeated";
        // The range is wider than the table: it spans 457 identifiers for 328 rows, so gaps in the
        // numbering are allowed.
        EXPECT_TRUE(row.command >= 32778 && row.command <= 33234) << rowName(i);
        EXPECT_TRUE(cards.insert(row.card).second) << rowName(i) << ": card repeated";
        // Here 338 numbers are possible for 328 rows, so ten of them belong to no entry.
        EXPECT_TRUE(row.card >= 132 && row.card <= 469) << rowName(i);
    }
    EXPECT_EQ(cards.size(), 328u);
    // No menu entry leads to the introduction.
    EXPECT_FALSE(cards.contains(kIntroduction));
}

// The card list was written from the menu paths on its own: each card's
// listed path must be the path of the entry whose row names that card.
TEST(CardTable, EveryCardIsListedUnderItsEntrysMenuPath)
{
    std::map<std::uint16_t, std::string> listedPath;
    for (const CardListing& c : readCardList(QUILANE_CARD_LIST))
        listedPath[c.number] = c.menuPath;

    std::set<std::uint16_t> shown;
    for (const TopicRow& entry : topicMenuEntries()) {
        // The row is looked up by command and not by position, so this test does not depend on the
        // table's order.
        const auto row = std::find_if(kCardCommands, kCardCommands + kCardCommandCount,
                                      [&](const CardCommand& r) { return r.command == entry.command; });
        ASSERT_NE(row, kCardCommands + kCardCommandCount) << "no table row for command " << entry.command;
        shown.insert(row->card);
        // Builds the path in the form the list uses: each popup is followed by " > ", then comes
        // the label with its line breaks taken out, since a list row is a single line. The
        // comparison is made in UTF-8.
        QString path;
        for (const auto& p : entry.path)
            path += QString::fromStdU16String(p) + QLatin1String(" > ");
        path += QString::fromStdU16String(entry.label).remove(u'\r').remove(u'\n');
        const auto listed = listedPath.find(row->card);
        ASSERT_NE(listed, listedPath.end()) << "card " << row->card << " of command " << entry.command << " is not listed";
        EXPECT_EQ(listed->second, path.toStdString()) << "card " << row->card << " of command " << entry.command;
    }
    // The list holds those cards and the introduction, nothing else.
    shown.insert(kIntroduction);
    std::set<std::uint16_t> listed;
    for (const auto& [number, path] : listedPath)
        listed.insert(number);
    // Comparing whole sets works both ways: a listed card that no entry shows fails just as a
    // shown card that is not listed.
    EXPECT_EQ(listed, shown);
}

}  // namespace
