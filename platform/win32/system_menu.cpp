// Items the program appends to a dialog's system menu, which is the
// system's own (GetSystemMenu answers the copy the dialog owns).
#include "platform/win_api.h"
#include "platform/win32/backend.h"

namespace fw {

BOOL AppendMenuA(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem)
{
    if (!hMenu)
        return FALSE;
    ::HMENU native = static_cast<Win32Menu*>(hMenu)->native;
    if (uFlags & MF_POPUP)
        return FALSE;  // not needed by the program: the item would name our menu, not the system's
    const std::wstring text = widen(lpNewItem);
    return ::AppendMenuW(native, uFlags, uIDNewItem, (uFlags & MF_SEPARATOR) ? nullptr : text.c_str());
}

}  // namespace fw
