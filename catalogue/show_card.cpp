#include "ui/main_dialog.h"

#include <algorithm>

#include "catalogue/card_command.h"
#include "catalogue/card_text.h"

using namespace fw;

void CQuilane10Dlg::ShowCard(WORD card)
{
    // Loaded afresh every time: nothing is cached.
    HBITMAP hBitmap = LoadBitmapA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(card));
    auto hOld = reinterpret_cast<HBITMAP>(
        SendMessageA(m_picture.m_hWnd, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap)));
    if (hOld != nullptr)
        DeleteObject(hOld);
    m_nCard = card;
    DescribePicture(card);
}

void CQuilane10Dlg::DescribePicture(WORD card)
{
    CString name;
    const CardCommand* end = kCardCommands + kCardCommandCount;
    const CardCommand* row = std::find_if(kCardCommands, end, [card](const CardCommand& r) { return r.card == card; });
    CMenu* pMenu = GetMenu();
    if (row != end && pMenu != nullptr)
        pMenu->GetMenuString(row->command, name, MF_BYCOMMAND);
    else
        name.LoadString(IDS_INTRODUCTION);
    SetAccessibleName(m_picture.m_hWnd, name);
    SetAccessibleDescription(m_picture.m_hWnd, LoadCardText(card).plain.c_str());
}
