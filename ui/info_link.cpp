/*
 * Makes the information label act as a link: both mouse handlers test the point against m_rcLink,
 * in client coordinates, which OnInitDialog fills.
 */
#include "ui/info_link.h"

#include "ui/main_dialog.h"

using namespace fw;

const char kInfoAddress[] = QUILANE_INFO_URL;

bool IsOnLink(const RECT& rcLink, POINT point)
{
    return rcLink.left < point.x && point.x < rcLink.right && rcLink.top < point.y && point.y < rcLink.bottom;
}

void CQuilane10Dlg::OnMouseMove(UINT nFlags, CPoint point)
{
    if (IsOnLink(m_rcLink, point)) {
        SetCursor(LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDC_LINK_CURSOR)));
    }
    // The base handler runs whether or not the point is on the link.
    CDialogEx::OnMouseMove(nFlags, point);
}

void CQuilane10Dlg::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The left button alone: no Shift, no Ctrl, no other button held.
    if (IsOnLink(m_rcLink, point) && nFlags == MK_LBUTTON) {
        // With no verb given, the shell applies its default action to the address.
        ShellExecuteA(nullptr, nullptr, kInfoAddress, nullptr, nullptr, SW_SHOWNORMAL);
    }
    CDialogEx::OnLButtonDown(nFlags, point);
}
