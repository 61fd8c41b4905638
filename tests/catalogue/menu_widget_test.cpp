// The topic menu as the user meets it: the Qt menus show the tree, opening
// and hovering do nothing, every entry chosen there shows its card, and
// choices leave the menus as they were.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include "compiled_menu.h"
#include "display_harness.h"
#include "menu_navigation.h"
#include "support/test_access.h"
#include "shown_card.h"

using namespace fw;
using testing_support::runModal;

namespace {

// One menu item as the widgets present it. The defaulted comparison covers every field, so two
// snapshots of the menus can be compared whole.
struct ShownItem {
    int depth;
    bool popup;
    std::u16string label;
    bool enabled, checkable, checked, visible;

    bool operator==(const ShownItem&) const = default;
};

// Lists each popup before its contents, the order of the transcribed rows. It opens nothing
// itself: a popup that was never opened would seem to lack its entries.
void collect(const QList<QAction*>& actions, int depth, std::vector<ShownItem>& out)
{
    for (QAction* a : actions) {
        out.push_back({depth, a->menu() != nullptr, a->text().toStdU16String(), a->isEnabled(), a->isCheckable(),
                       a->isChecked(), a->isVisible()});
        if (a->menu())
            collect(a->menu()->actions(), depth + 1, out);
    }
}

// Every item of the menus, all popups opened first.
std::vector<ShownItem> shownMenu(QMenuBar* bar)
{
    openAllPopups(bar);
    std::vector<ShownItem> items;
    collect(bar->actions(), 1, items);
    return items;
}

using TopicMenuWidgets = StandInDisplay;

TEST_F(TopicMenuWidgets, ShowTheTreeAndOpeningOrHoveringChangesNothing)
{
    const int baseline = test::liveBitmapCount();
    CQuilane10Dlg dlg;
    runModal(dlg, [&](CDialog& d) {
        QMenuBar* bar = test::menuBarOf(d.m_hWnd);
        ASSERT_NE(bar, nullptr);
        HWND picture = pictureOf(d);
        const HBITMAP before = test::staticImage(picture);

        const auto items = shownMenu(bar);
        const auto rows = compiledTopicMenu();
        ASSERT_FALSE(rows.empty());
        ASSERT_EQ(items.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string at = "row " + std::to_string(i + 1) + " " + rows[i].where();
            EXPECT_EQ(items[i].depth, rows[i].depth) << at;
            EXPECT_EQ(items[i].popup, rows[i].popup) << at;
            EXPECT_TRUE(items[i].label == rows[i].label) << at << ": label differs";
            EXPECT_TRUE(items[i].enabled && items[i].visible && !items[i].checkable) << at;
        }

        for (QAction* a : bar->findChildren<QAction*>())
            a->hover();
        testing_support::processEvents();
        EXPECT_EQ(test::staticImage(picture), before);
        EXPECT_EQ(test::liveBitmapCount(), baseline + 1);
        EXPECT_EQ(readStandInNumber(grabPicture(picture)), 472);
    });
}

TEST_F(TopicMenuWidgets, EveryEntryChosenThereShowsItsCardAndTheMenusStayAsTheyWere)
{
    const int baseline = test::liveBitmapCount();
    CQuilane10Dlg dlg;
    runModal(dlg, [&](CDialog& d) {
        QMenuBar* bar = test::menuBarOf(d.m_hWnd);
        ASSERT_NE(bar, nullptr);
        HWND picture = pictureOf(d);
        const auto before = shownMenu(bar);

        for (const MenuEntry& entry : compiledMenuEntries()) {
            const std::string at = commandName(entry.item.command, entry.card) + " " + entry.item.where();
            std::string failure;
            QAction* action = openEntry(bar, entry.item.path, entry.item.label, failure);
            ASSERT_NE(action, nullptr) << at << ": " << failure;
            action->trigger();
            testing_support::processEvents();
            EXPECT_EQ(readStandInNumber(grabPicture(picture)), entry.card) << at;
            EXPECT_EQ(test::liveBitmapCount(), baseline + 1) << at;
        }
        EXPECT_TRUE(shownMenu(bar) == before) << "an item was checked, disabled, hidden or relabelled";
    });
}

}  // namespace
