#include "ui/main_dialog.h"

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
}
