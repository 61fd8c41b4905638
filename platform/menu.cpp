// The menu wrapper and the system menu of a dialog.
#include "platform/menu.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/utf8.h"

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

int CMenu::GetMenuItemCount() const { return fw::GetMenuItemCount(m_hMenu); }
UINT CMenu::GetMenuItemID(int nPos) const { return fw::GetMenuItemID(m_hMenu, nPos); }
CMenu* CMenu::GetSubMenu(int nPos) const { return FromHandle(fw::GetSubMenu(m_hMenu, nPos)); }

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    const int length = GetMenuStringA(m_hMenu, nIDItem, nullptr, 0, nFlags);
    std::vector<char> text(static_cast<std::size_t>(length) + 1);
    GetMenuStringA(m_hMenu, nIDItem, text.data(), static_cast<int>(text.size()), nFlags);
    rString = CString(text.data());
    return length;
}

ItemMenu::ItemMenu(const std::vector<res::MenuItem>& level) : items(level)
{
    for (const res::MenuItem& item : items)
        popups.push_back(item.isPopup() ? std::make_unique<ItemMenu>(item.children) : nullptr);
}

namespace {

const ItemMenu* itemMenu(HMENU hMenu) { return dynamic_cast<const ItemMenu*>(hMenu); }

const res::MenuItem* itemAt(HMENU hMenu, int nPos)
{
    const ItemMenu* menu = itemMenu(hMenu);
    if (!menu || nPos < 0 || static_cast<std::size_t>(nPos) >= menu->items.size())
        return nullptr;
    return &menu->items[static_cast<std::size_t>(nPos)];
}

const res::MenuItem* itemWithCommand(const std::vector<res::MenuItem>& items, UINT id)
{
    for (const res::MenuItem& item : items) {
        if (!item.isPopup() && item.id == id)
            return &item;
        if (item.isPopup())
            if (const res::MenuItem* found = itemWithCommand(item.children, id))
                return found;
    }
    return nullptr;
}

}  // namespace

HMENU GetMenu(HWND hWnd) { return hWnd ? hWnd->menu.get() : nullptr; }

int GetMenuItemCount(HMENU hMenu)
{
    const ItemMenu* menu = itemMenu(hMenu);
    return menu ? static_cast<int>(menu->items.size()) : -1;
}

UINT GetMenuItemID(HMENU hMenu, int nPos)
{
    const res::MenuItem* item = itemAt(hMenu, nPos);
    return item && !item->isPopup() ? item->id : static_cast<UINT>(-1);
}

HMENU GetSubMenu(HMENU hMenu, int nPos)
{
    const res::MenuItem* item = itemAt(hMenu, nPos);
    return item && item->isPopup() ? itemMenu(hMenu)->popups[static_cast<std::size_t>(nPos)].get() : nullptr;
}

int GetMenuStringA(HMENU hMenu, UINT uIDItem, LPSTR lpString, int cchMax, UINT flags)
{
    const ItemMenu* menu = itemMenu(hMenu);
    if (!menu)
        return 0;
    const res::MenuItem* item = (flags & MF_BYPOSITION) ? itemAt(hMenu, static_cast<int>(uIDItem))
                                                        : itemWithCommand(menu->items, uIDItem);
    if (!item)
        return 0;
    const std::string text = toUtf8(item->text);
    if (lpString && cchMax > 0) {
        const std::size_t copied = std::min(text.size(), static_cast<std::size_t>(cchMax - 1));
        std::copy_n(text.begin(), copied, lpString);
        lpString[copied] = '\0';
        return static_cast<int>(copied);
    }
    return static_cast<int>(text.size());
}

HMENU GetSystemMenu(HWND hWnd, BOOL)
{
    return hWnd && hWnd->systemMenu ? hWnd->systemMenu.get() : nullptr;
}

}  // namespace fw
