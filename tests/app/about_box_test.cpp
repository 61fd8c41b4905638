// The About box: opened from the system menu, modal over the main window.
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "support/test_access.h"
#include "support/test_support.h"
#include "support/modal.h"
#include "ui/about_dialog.h"
#include "ui/main_dialog.h"

using namespace fw;
using testing_support::runModal;

namespace {

// Sends system command `id` to the main window; `inAbout` runs if an About
// box opened, and must close it. Answers whether one opened.
bool systemCommandOpensAbout(CDialog& main, UINT id, const std::function<void(HWND about)>& inAbout)
{
    // Written by the timer's lambda through a reference, so the timer has to fire before this
    // function returns.
    bool opened = false;
    // Queued before the command is sent: a modal box keeps SendMessage from returning until it
    // closes, so the callback has to run from the box's own event loop.
    QTimer::singleShot(0, [&] {
        // Two open dialogs mean the main window and one more; the list is newest last, so index 1
        // is the About box.
        if (test::openDialogCount() == 2) {
            opened = true;
            inAbout(test::openDialog(1));
        }
    });
    main.SendMessage(WM_SYSCOMMAND, id, 0);
    // When no box opened, the timer is still waiting. Running it here, while the captured locals
    // exist, lets it see a single dialog and leave the answer false.
    testing_support::processEvents();
    return opened;
}

void pressEnter(HWND dialog) { testing_support::pressKey(dialog, Qt::Key_Return); }

// With the low four bits cleared, 0x10, 0x11 and 0x1F all become 0x10, while 0x20 and 0x00 stay
// different. The values chosen are both ends of the accepted range and a neighbour on the far side
// of it.
TEST(AboutBox, OpensForIdentifiersSixteenToThirtyOneOnly)
{
    CQuilane10Dlg dlg;
    runModal(dlg, [](CDialog& d) {
        for (UINT id : {0x10u, 0x11u, 0x1Fu})
            EXPECT_TRUE(systemCommandOpensAbout(d, id, pressEnter)) << id;
        for (UINT id : {0x20u, 0x00u})
            EXPECT_FALSE(systemCommandOpensAbout(d, id, pressEnter)) << id;
        EXPECT_EQ(test::openDialogCount(), 1);
    });
}

TEST(AboutBox, IsCentredOverTheMainWindowWithItsTemplateContent)
{
    CQuilane10Dlg dlg;
    runModal(dlg, [](CDialog& d) {
        QWidget* mainFrame = test::widgetOf(d.m_hWnd);
        // Kept to show at the end that opening and closing the box leaves the main window's
        // picture handle unchanged.
        HBITMAP cardBefore = test::staticImage(d.GetDlgItem(IDC_PICTURE)->m_hWnd);
        // The second round checks that a box opened again after closing is centred and filled like
        // the first.
        for (int round = 0; round < 2; ++round) {
            bool opened = systemCommandOpensAbout(d, 0x10, [&](HWND about) {
                QWidget* frame = test::widgetOf(about);
                EXPECT_EQ(frame->windowTitle(), QStringLiteral("关于 Quilane1.0"));
                EXPECT_TRUE(frame->isVisible());
                // QRect::center() rounds to whole pixels, so two centred frames can differ by a
                // pixel on each axis; hence the tolerance of 2.
                const QPoint offset = frame->frameGeometry().center() - mainFrame->frameGeometry().center();
                EXPECT_LE(offset.manhattanLength(), 2) << "round " << round;
                // Modal over its owner: the main window takes no input meanwhile.
                EXPECT_TRUE(QApplication::activeModalWidget() == frame || frame->isModal());
                // With the origin at 0, the converted right and bottom are directly the client's
                // width and height.
                const RECT units = test::dialogUnitsToPixels(about, {0, 0, 170, 62});
                EXPECT_EQ(test::clientOf(about)->size(), QSize(units.right, units.bottom));
                // Default dialog colours, not the main window's white.
                const QImage shot = test::clientOf(about)->grab().toImage();
                EXPECT_NE(shot.pixelColor(2, 2), QColor(Qt::white));
                auto* ok = test::clientOf(about)->findChild<QPushButton*>();
                ASSERT_NE(ok, nullptr);
                EXPECT_EQ(ok->text(), QStringLiteral("确定"));
                EXPECT_TRUE(ok->isDefault());
                // Ends the box's modal loop; the command sent to the main window returns only
                // after this.
                pressEnter(about);
            });
            EXPECT_TRUE(opened) << "round " << round;
            EXPECT_EQ(test::openDialogCount(), 1);
        }
        EXPECT_EQ(test::staticImage(d.GetDlgItem(IDC_PICTURE)->m_hWnd), cardBefore);
    });
}

TEST(AboutBox, EveryWayOfClosingItReturnsToTheMainWindow)
{
    struct Case {
        const char* name;
        std::function<void(HWND)> close;
    } const cases[] = {
        {"OK button", [](HWND a) { test::clientOf(a)->findChild<QPushButton*>()->click(); }},
        {"Enter", pressEnter},
        {"Escape", [](HWND a) { testing_support::pressKey(a, Qt::Key_Escape); }},
        {"Alt+F4", [](HWND a) { testing_support::pressKey(a, Qt::Key_F4, Qt::AltModifier); }},
        {"close box", [](HWND a) { test::widgetOf(a)->close(); }},
    };
    // One main window serves all the cases, so each way of closing must leave it able to open the
    // box again.
    CQuilane10Dlg dlg;
    runModal(dlg, [&](CDialog& d) {
        for (const auto& c : cases) {
            EXPECT_TRUE(systemCommandOpensAbout(d, 0x10, c.close)) << c.name;
            EXPECT_EQ(test::openDialogCount(), 1) << c.name;
            EXPECT_NE(d.m_hWnd, nullptr) << c.name;  // the main window stays
        }
    });
}

}  // namespace
