// Opening the main window on the stand-in cards and choosing entries.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/framework.h"
#include "support/test_support.h"
#include "standin_resources.h"
#include "support/modal.h"
#include "ui/main_dialog.h"

// Every display test starts from the stand-in resources, whatever the
// previous test left installed.
class StandInDisplay : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(useStandIns()) << "cannot read " QUILANE_STANDIN_RES; }
};

// The main window, with its card display open to the tests.
class CardShowingDlg : public CQuilane10Dlg {
public:
    using CQuilane10Dlg::ShowCard;
};

inline fw::HWND pictureOf(fw::CDialog& d) { return d.GetDlgItem(IDC_PICTURE)->m_hWnd; }

// A menu choice as the window receives it: the identifier, notification 0.
inline void choose(fw::CDialog& d, fw::WORD command)
{
    d.SendMessage(fw::WM_COMMAND, fw::MAKEWPARAM(command, 0), 0);
}

inline std::string commandName(fw::WORD command, int card)
{
    return "command " + std::to_string(command) + " (card " + std::to_string(card) + ")";
}
