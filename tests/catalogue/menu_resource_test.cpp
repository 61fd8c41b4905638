// The compiled topic menu against the transcribed tree: structure, labels,
// identifiers and flags, row for row.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "compiled_menu.h"
#include "res_file_entries.h"
#include "topic_menu_fixture.h"

namespace {

constexpr std::uint16_t kTypeMenu = 4;
constexpr std::uint16_t kChineseSimplified = 0x0804;
// The expected size in bytes, held against both the resource's recorded size and the size computed
// from its items.
constexpr std::size_t kTemplateSize = 7158;

// Bytes a version-0 template needs for these items: the header, then per
// item its flags, an entry's identifier, and the zero-ended label.
std::size_t templateSize(const std::vector<FlatMenuItem>& items)
{
    // Labels are counted in 16-bit units with their closing zero: a three-unit label takes 8
    // bytes, so an entry needs 12 with flags and identifier, and a popup, which has no identifier,
    // needs 10.
    std::size_t size = 4;
    for (const auto& item : items)
        size += 2 + (item.popup ? 0 : 2) + 2 * (item.label.size() + 1);
    return size;
}

TEST(TopicMenuResource, IsOneChineseMenuOfExactlyItsItems)
{
    const auto entries = listResFileEntries(programResFile());
    ASSERT_TRUE(entries) << "unreadable resource file " QUILANE_RES_FILE;
    int menus = 0;
    for (const auto& e : *entries) {
        // Types and names may be ordinals or strings, so the numbers are compared only where the
        // entry says it holds an ordinal.
        if (e.typeIsOrdinal && e.type == kTypeMenu && e.nameIsOrdinal && e.name == kTopicMenu) {
            // Counting on after a match lets a second copy of the menu, for instance in another
            // language, fail the test.
            ++menus;
            EXPECT_EQ(e.language, kChineseSimplified);
            EXPECT_EQ(e.dataSize, kTemplateSize);
        }
    }
    EXPECT_EQ(menus, 1);
    // Nothing but the items fills the template: no trailing bytes.
    EXPECT_EQ(templateSize(compiledTopicMenu()), kTemplateSize);
}

TEST(TopicMenuResource, MatchesTheTranscribedTreeRowForRow)
{
    const auto menu = compiledTopicMenu();
    const auto& rows = topicMenuRows();
    // The loop indexes both lists by row, so their lengths must agree first.
    ASSERT_EQ(menu.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const FlatMenuItem& m = menu[i];
        const TopicRow& r = rows[i];
        // Rows are numbered from 1 in messages, one more than the index.
        const std::string at = "row " + std::to_string(i + 1) + " (" + r.where() + ", command " +
                               std::to_string(r.command) + ")";
        EXPECT_EQ(m.depth, r.depth) << at;
        EXPECT_EQ(m.popup, r.popup) << at;
        EXPECT_EQ(m.flags, r.flags) << at;
        EXPECT_EQ(m.command, r.command) << at;
        EXPECT_TRUE(m.label == r.label) << at << ": label differs";
    }
}

TEST(TopicMenuResource, HasItsCountsOfPopupsAndEntries)
{
    const auto menu = compiledTopicMenu();
    ASSERT_FALSE(menu.empty());

    std::map<std::pair<bool, int>, int> byKind;  // (popup, flags) -> items
    int deepestEntry = 0;
    for (const auto& item : menu) {
        // A pair not seen before starts at zero.
        ++byKind[{item.popup, item.flags}];
        if (!item.popup)
            deepestEntry = std::max(deepestEntry, item.depth);
    }
    // The popups add up to 82 and the entries to 328. In a Win32 menu template 0x80 marks the last
    // item of a list, and 14 + 69 = 83 is one for the menu bar and one for each popup.
    const std::map<std::pair<bool, int>, int> expected{
        {{true, 0x10}, 68}, {{true, 0x90}, 14}, {{false, 0x00}, 259}, {{false, 0x80}, 69}};
    // Whole maps are compared, so an item with any other combination of flags fails as well.
    EXPECT_EQ(byKind, expected);
    EXPECT_EQ(deepestEntry, 6) << "an entry lies under at most five popups";

    // Below each popup on the menu bar.
    struct Level {
        std::u16string label;
        int popups, entries;
    };
    // The menu-bar popups do not count themselves: 5 + 4 + 26 + 43 = 78, and these four make 82.
    const Level levels[] = {
        {u"小学数学公式", 5, 36}, {u"初中数学公式", 4, 20}, {u"高中数学公式", 26, 128}, {u"大学数学公式", 43, 144}};
    std::vector<Level> actual;
    // The list has each popup before its contents, so everything after a depth-1 item belongs to
    // it until the next one. The first item must be at depth 1, or back() would have no element to
    // answer.
    for (const auto& item : menu) {
        if (item.depth == 1)
            actual.push_back({item.label, 0, 0});
        else
            ++(item.popup ? actual.back().popups : actual.back().entries);
    }
    ASSERT_EQ(actual.size(), std::size(levels));
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_TRUE(actual[i].label == levels[i].label) << "menu-bar popup " << i;
        EXPECT_EQ(actual[i].popups, levels[i].popups) << "popups under menu-bar popup " << i;
        EXPECT_EQ(actual[i].entries, levels[i].entries) << "entries under menu-bar popup " << i;
    }
}

}  // namespace
