// CMenu: the wrapper of a menu handle: the system menu, and the menu bar
// as it is read.
#pragma once

#include "platform/cstring.h"
#include "platform/win_types.h"

namespace fw {

class CMenu {
public:
    HMENU m_hMenu = nullptr;
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCSTR lpszNewItem = nullptr);
    int GetMenuItemCount() const;
    UINT GetMenuItemID(int nPos) const;
    CMenu* GetSubMenu(int nPos) const;
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
    static CMenu* FromHandle(HMENU hMenu);
};

}  // namespace fw
