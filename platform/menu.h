// CMenu: the wrapper of a menu handle, as the system menu is used.
#pragma once

#include "platform/win_types.h"

namespace fw {

class CMenu {
public:
    HMENU m_hMenu = nullptr;
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCSTR lpszNewItem = nullptr);
    static CMenu* FromHandle(HMENU hMenu);
};

}  // namespace fw
