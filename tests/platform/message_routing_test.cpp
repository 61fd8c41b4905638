// How messages reach handlers: command rows, default processing, and the
// keys and close actions that end a dialog.
#include <QKeyEvent>
#include <QCloseEvent>
#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

#include "platform/framework.h"
#include "support/modal.h"
#include "support/test_access.h"

using namespace fw;
using testing_support::runModal;

namespace {

constexpr UINT kButtonDialog = 100;  // a dialog with one default OK button

class RoutingDlg : public CDialogEx {
public:
    RoutingDlg() : CDialogEx(kButtonDialog) {}
    std::vector<int> commands;
    std::vector<UINT> sysCommands;

    void OnFirst() { commands.push_back(1); }
    void OnValue(WORD value) { commands.push_back(value); }
    void OnSysCommand(UINT nID, LPARAM lParam)
    {
        sysCommands.push_back(nID);
        if (nID != 0x0010)
            CDialogEx::OnSysCommand(nID, lParam);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RoutingDlg, CDialogEx)
    ON_WM_SYSCOMMAND()
    ON_COMMAND(500, OnFirst)
    ON_COMMAND_VALUE(501, 7, OnValue)
    ON_COMMAND_VALUE(502, 9, OnValue)
END_MESSAGE_MAP()

TEST(MessageRouting, CommandRowsReachTheirHandlersWithTheirValues)
{
    RoutingDlg dlg;
    runModal(dlg, [](CDialog& d) {
        d.SendMessage(WM_COMMAND, MAKEWPARAM(501, 0), 0);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(500, 0), 0);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(502, 0), 0);
        // A control's notification is not a menu choice, whatever its code...
        d.SendMessage(WM_COMMAND, MAKEWPARAM(500, LBN_DBLCLK), 0);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(500, LBN_SELCHANGE), reinterpret_cast<LPARAM>(d.m_hWnd));
        // ...but an accelerator's command (code 1 without a control) is handled as one.
        d.SendMessage(WM_COMMAND, MAKEWPARAM(500, CN_ACCELERATOR), 0);
        // No row: default processing, which does nothing and keeps the dialog open.
        d.SendMessage(WM_COMMAND, MAKEWPARAM(503, 0), 0);
        EXPECT_NE(d.m_hWnd, nullptr);
    });
    EXPECT_EQ(dlg.commands, (std::vector<int>{7, 1, 9, 1}));
}

TEST(MessageRouting, UnhandledSystemCommandsGetDefaultProcessing)
{
    RoutingDlg dlg;
    INT_PTR result = runModal(dlg, [](CDialog& d) {
        d.SendMessage(WM_SYSCOMMAND, 0x0010, 0);  // handled: stays open
        EXPECT_NE(d.m_hWnd, nullptr);
        d.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);  // default: closes as Cancel
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dlg.sysCommands, (std::vector<UINT>{0x0010, SC_CLOSE}));
}

TEST(MessageRouting, KeysEndTheDialogThroughItsDefaultActions)
{
    testing_support::expectKeysEndTheDialog<RoutingDlg>();
}

TEST(MessageRouting, TheCloseBoxEndsTheDialogAsCancel)
{
    RoutingDlg dlg;
    INT_PTR result = runModal(dlg, [](CDialog& d) {
        QCloseEvent close;
        QApplication::sendEvent(test::widgetOf(d.m_hWnd), &close);
        EXPECT_FALSE(close.isAccepted());  // the dialog, not Qt, decides
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dlg.sysCommands, (std::vector<UINT>{SC_CLOSE}));
}

}  // namespace
