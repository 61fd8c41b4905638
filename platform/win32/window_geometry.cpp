// Window rectangles and states: the system's, copied into ours.
#include "platform/win_api.h"
#include "platform/win32/backend.h"

namespace fw {

namespace {

void copyRect(const ::RECT& from, LPRECT to) { *to = {from.left, from.top, from.right, from.bottom}; }

}  // namespace

BOOL GetWindowRect(HWND hWnd, LPRECT lpRect)
{
    ::RECT r;
    if (!lpRect || !::GetWindowRect(nativeOf(hWnd), &r))
        return FALSE;
    copyRect(r, lpRect);
    return TRUE;
}

BOOL GetClientRect(HWND hWnd, LPRECT lpRect)
{
    ::RECT r;
    if (!lpRect || !::GetClientRect(nativeOf(hWnd), &r))
        return FALSE;
    copyRect(r, lpRect);
    return TRUE;
}

BOOL ScreenToClient(HWND hWnd, POINT* lpPoint)
{
    if (!lpPoint)
        return FALSE;
    ::POINT p{lpPoint->x, lpPoint->y};
    if (!::ScreenToClient(nativeOf(hWnd), &p))
        return FALSE;
    *lpPoint = {p.x, p.y};
    return TRUE;
}

BOOL IsIconic(HWND hWnd) { return hWnd && ::IsIconic(nativeOf(hWnd)) ? TRUE : FALSE; }

}  // namespace fw
