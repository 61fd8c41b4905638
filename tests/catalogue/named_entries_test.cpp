// Entries that are easy to confuse: the deepest ones and those sharing a
// label with another entry. Each reaches its own card both as a command
// and through the menu widgets.
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>

#include "display_harness.h"
#include "menu_navigation.h"
#include "support/test_access.h"
#include "shown_card.h"
#include "topic_menu_fixture.h"

using namespace fw;
using testing_support::runModal;

namespace {

struct NamedEntry {
    WORD command;
    int card;
    std::u16string label;
};

// Ordered so that no entry follows one with the same card or label.
const NamedEntry kNamedEntries[] = {
    {33101, 325, u"泰勒级数"},      // five popups deep
    {32872, 427, u"正弦定理"},      // junior high > triangle
    {32915, 164, u"正弦定理"},      // senior high > trigonometry
    {32873, 428, u"余弦定理"},
    {32916, 165, u"余弦定理"},
    {33164, 365, u"性质1"},         // determinant properties
    {33190, 380, u"性质1"},         // eigenvalue properties
    {33102, 326, u"麦克劳林公式"},  // five deep, the last of its popup
    {33226, 420, u"基本性质"},      // proportion
    {32885, 132, u"基本性质"},      // sets
};

const TopicRow* fixtureRow(WORD command)
{
    const auto& rows = topicMenuRows();
    const auto it = std::find_if(rows.begin(), rows.end(),
                                 [&](const TopicRow& r) { return !r.popup && r.command == command; });
    return it == rows.end() ? nullptr : &*it;
}

using NamedEntries = StandInDisplay;

TEST_F(NamedEntries, AgreeWithTheTranscribedTree)
{
    for (const NamedEntry& e : kNamedEntries) {
        const TopicRow* row = fixtureRow(e.command);
        ASSERT_NE(row, nullptr) << commandName(e.command, e.card);
        EXPECT_EQ(row->card, e.card) << commandName(e.command, e.card);
        EXPECT_TRUE(row->label == e.label) << commandName(e.command, e.card) << " is " << row->where();
    }
}

TEST_F(NamedEntries, ShowTheirOwnCardsAsCommands)
{
    CQuilane10Dlg dlg;
    runModal(dlg, [&](CDialog& d) {
        for (const NamedEntry& e : kNamedEntries) {
            choose(d, e.command);
            EXPECT_EQ(readStandInNumber(grabPicture(pictureOf(d))), e.card) << commandName(e.command, e.card);
        }
    });
}

TEST_F(NamedEntries, ShowTheirOwnCardsThroughTheMenus)
{
    CQuilane10Dlg dlg;
    runModal(dlg, [&](CDialog& d) {
        QMenuBar* bar = test::menuBarOf(d.m_hWnd);
        ASSERT_NE(bar, nullptr);
        for (const NamedEntry& e : kNamedEntries) {
            const TopicRow* row = fixtureRow(e.command);
            ASSERT_NE(row, nullptr) << commandName(e.command, e.card);
            std::string failure;
            QAction* action = openEntry(bar, row->path, row->label, failure);
            ASSERT_NE(action, nullptr) << commandName(e.command, e.card) << " " << row->where() << ": " << failure;
            action->trigger();
            testing_support::processEvents();
            EXPECT_EQ(readStandInNumber(grabPicture(pictureOf(d))), e.card)
                << commandName(e.command, e.card) << " " << row->where();
        }
    });
}

}  // namespace
