// The free window, resource and shell functions the application calls.
#pragma once

#include "platform/win_types.h"

namespace fw {

LRESULT SendMessageA(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// A new bitmap object from bitmap resource `name`, or null.
HBITMAP LoadBitmapA(HINSTANCE hInstance, LPCSTR name);
BOOL DeleteObject(HGDIOBJ hObject);
HBRUSH CreateSolidBrush(COLORREF color);

// Icons and cursors from resources are shared and never destroyed.
HICON LoadIconW(HINSTANCE hInstance, LPCWSTR name);
HCURSOR LoadCursorW(HINSTANCE hInstance, LPCWSTR name);
// Makes `hCursor` the pointer at once; answers the previous one.
HCURSOR SetCursor(HCURSOR hCursor);

HMENU GetSystemMenu(HWND hWnd, BOOL bRevert);
BOOL AppendMenuA(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem);

BOOL GetWindowRect(HWND hWnd, LPRECT lpRect);
BOOL GetClientRect(HWND hWnd, LPRECT lpRect);
BOOL ScreenToClient(HWND hWnd, POINT* lpPoint);
BOOL IsIconic(HWND hWnd);
int GetSystemMetrics(int nIndex);
BOOL DrawIcon(HDC hDC, int x, int y, HICON hIcon);

// Opens `lpFile` with the desktop's default handler; never through a shell,
// never waiting. Answers a value above 32 when it was handed on.
HINSTANCE ShellExecuteA(HWND hWnd, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters,
                        LPCSTR lpDirectory, int nShowCmd);

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* picce);

}  // namespace fw
