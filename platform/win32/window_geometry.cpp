// Window rectangles and states: the system's, copied into ours.
#include "platform/win_api.h"
#include "platform/win32/backend.h"

namespace fw {

namespace {

// The system's rectangle of the window, from `get`, copied into ours.
BOOL rectOf(BOOL(WINAPI* get)(::HWND, ::LPRECT), HWND hWnd, LPRECT lpRect)
{
    ::RECT r;
    if (!lpRect || !get(nativeOf(hWnd), &r))
        return FALSE;
    *lpRect = {r.left, r.top, r.right, r.bottom};
    return TRUE;
}

}  // namespace

BOOL GetWindowRect(HWND hWnd, LPRECT lpRect) { return rectOf(::GetWindowRect, hWnd, lpRect); }
BOOL GetClientRect(HWND hWnd, LPRECT lpRect) { return rectOf(::GetClientRect, hWnd, lpRect); }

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
