// The main window's keyboard commands: finding a topic (and copying the
// card shown).
#include "ui/main_dialog.h"

#include "ui/search_dialog.h"

using namespace fw;

BOOL CQuilane10Dlg::PreTranslateMessage(MSG* pMsg)
{
    if (m_hAccel != nullptr && TranslateAcceleratorW(m_hWnd, m_hAccel, pMsg))
        return TRUE;
    return CDialogEx::PreTranslateMessage(pMsg);
}

void CQuilane10Dlg::OnEditFind()
{
    CMenu* pMenu = GetMenu();
    if (pMenu == nullptr)
        return;
    CSearchDlg dlgSearch(*pMenu, this);
    if (dlgSearch.DoModal() == IDOK)
        SendMessage(WM_COMMAND, MAKEWPARAM(dlgSearch.m_nChosenCommand, 0), 0);
}
