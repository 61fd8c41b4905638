// Choosing entries by their command identifiers: each shows its own card,
// loaded afresh, and no more than one loaded card is ever alive.
#include <gtest/gtest.h>

#include <set>

#include "compiled_menu.h"
#include "display_harness.h"
#include "shown_card.h"

using namespace fw;
using testing_support::runModal;

namespace {

constexpr int kIntroduction = 472;

using CardChoice = StandInDisplay;

TEST_F(CardChoice, EveryEntryShowsItsOwnCardWithOneCardAlive)
{
    const int baseline = test::liveBitmapCount();
    CQuilane10Dlg dlg;
    runModal(dlg, [&](CDialog& d) {
        HWND picture = pictureOf(d);
        HBITMAP previous = test::staticImage(picture);
        EXPECT_EQ(readStandInNumber(grabPicture(picture)), kIntroduction) << "before any choice";
        EXPECT_EQ(test::liveBitmapCount(), baseline + 1);

        const auto entries = compiledMenuEntries();
        ASSERT_FALSE(entries.empty());
        std::set<int> shownCards;
        for (const MenuEntry& entry : entries) {
            const std::string at = commandName(entry.item.command, entry.card) + " " + entry.item.where();
            choose(d, entry.item.command);
            const HBITMAP now = test::staticImage(picture);
            EXPECT_NE(now, nullptr) << at;
            EXPECT_NE(now, previous) << at << ": not a new bitmap";
            EXPECT_EQ(test::liveBitmapCount(), baseline + 1) << at;
            const auto shown = readStandInNumber(grabPicture(picture));
            EXPECT_EQ(shown, entry.card) << at;
            if (shown)
                shownCards.insert(*shown);
            previous = now;
        }
        EXPECT_EQ(shownCards.size(), entries.size()) << "entries sharing a card";
    });
    // The card on display goes with the window.
    EXPECT_EQ(test::liveBitmapCount(), baseline);
}

TEST_F(CardChoice, ChoosingTheSameEntryAgainLoadsItsCardAfresh)
{
    struct Repeat {
        WORD command;
        int card;
    };
    // A plain entry, the deepest kind, and the one whose label breaks lines.
    const Repeat repeats[] = {{32810, 432}, {33101, 325}, {33156, 357}};
    const int baseline = test::liveBitmapCount();
    CQuilane10Dlg dlg;
    runModal(dlg, [&](CDialog& d) {
        HWND picture = pictureOf(d);
        for (const Repeat& r : repeats) {
            // Taken anew for each entry, this is the card left by the entry before, or the
            // introduction for the first, so choice 1 is checked like the rest.
            HBITMAP previous = test::staticImage(picture);
            for (int time = 1; time <= 5; ++time) {
                const std::string at = commandName(r.command, r.card) + ", choice " + std::to_string(time);
                choose(d, r.command);
                const HBITMAP now = test::staticImage(picture);
                // From the second choice on the number stays the same, so only a changed handle
                // tells a fresh load from a skipped one.
                EXPECT_NE(now, previous) << at << ": the card was not loaded again";
                EXPECT_EQ(test::liveBitmapCount(), baseline + 1) << at;
                EXPECT_EQ(readStandInNumber(grabPicture(picture)), r.card) << at;
                previous = now;
            }
        }
    });
}

TEST_F(CardChoice, IdentifiersWithoutACardLeaveTheCardOnDisplay)
{
    constexpr WORD kShown = 33001;  // card 250
    struct Case {
        const char* what;
        WPARAM wParam;
    };
    const Case cases[] = {
        {"32777, just below the first identifier", MAKEWPARAM(32777, 0)},
        {"33235, just above the last identifier", MAKEWPARAM(33235, 0)},
        {"40000", MAKEWPARAM(40000, 0)},
        {"a real entry with a control's notification code", MAKEWPARAM(32810, EN_CHANGE)},
    };
    const int baseline = test::liveBitmapCount();
    CQuilane10Dlg dlg;
    runModal(dlg, [&](CDialog& d) {
        HWND picture = pictureOf(d);
        choose(d, kShown);
        const HBITMAP shown = test::staticImage(picture);
        const QImage shot = grabPicture(picture);
        ASSERT_EQ(readStandInNumber(shot), 250);
        for (const Case& c : cases) {
            d.SendMessage(WM_COMMAND, c.wParam, 0);
            EXPECT_EQ(test::staticImage(picture), shown) << c.what;
            EXPECT_EQ(test::liveBitmapCount(), baseline + 1) << c.what;
            EXPECT_EQ(grabPicture(picture), shot) << c.what;
        }
        EXPECT_NE(d.m_hWnd, nullptr);
    });
}

}  // namespace
