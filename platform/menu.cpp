// The menu wrapper and the system menu of a dialog.
#include "platform/menu.h"

#include "platform/win_api.h"
#include "platform/window.h"

namespace fw {

CMenu* CMenu::FromHandle(HMENU hMenu)
{
    if (!hMenu)
        return nullptr;
    hMenu->wrapper.m_hMenu = hMenu;
    return &hMenu->wrapper;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem)
{
    return AppendMenuA(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}

HMENU GetSystemMenu(HWND hWnd, BOOL)
{
    return hWnd && hWnd->systemMenu ? hWnd->systemMenu.get() : nullptr;
}

}  // namespace fw
