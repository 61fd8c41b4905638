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

// Keyboard: the state of a key when the message being handled was sent
// (negative while it is held), and accelerator tables from resources,
// which turn a keystroke into WM_COMMAND to `hWnd` (notification code 1).
SHORT GetKeyState(int nVirtKey);
HACCEL LoadAcceleratorsW(HINSTANCE hInstance, LPCWSTR lpTableName);
int TranslateAcceleratorW(HWND hWnd, HACCEL hAccTable, MSG* lpMsg);

// A window's text, narrow (UTF-8) as everywhere; GetWindowTextA answers
// the length copied, at most nMaxCount - 1.
BOOL SetWindowTextA(HWND hWnd, LPCSTR lpString);
int GetWindowTextA(HWND hWnd, LPSTR lpString, int nMaxCount);
int GetWindowTextLengthA(HWND hWnd);
HWND SetFocus(HWND hWnd);

// The menu a dialog's template names, and the queries over it. Positions
// count from 0; a popup's identifier is (UINT)-1.
HMENU GetMenu(HWND hWnd);
int GetMenuItemCount(HMENU hMenu);
UINT GetMenuItemID(HMENU hMenu, int nPos);
HMENU GetSubMenu(HMENU hMenu, int nPos);
// The item's text (by position with MF_BYPOSITION, else by command
// identifier, searched through the popups); answers its length in bytes,
// copying at most cchMax - 1 of them when lpString is given.
int GetMenuStringA(HMENU hMenu, UINT uIDItem, LPSTR lpString, int cchMax, UINT flags);

// Resources read in place.
HRSRC FindResourceA(HINSTANCE hModule, LPCSTR lpName, LPCSTR lpType);
HGLOBAL LoadResource(HINSTANCE hModule, HRSRC hResInfo);
const void* LockResource(HGLOBAL hResData);
DWORD SizeofResource(HINSTANCE hModule, HRSRC hResInfo);

// Memory blocks, as the clipboard takes them.
HGLOBAL GlobalAlloc(UINT uFlags, SIZE_T dwBytes);
void* GlobalLock(HGLOBAL hMem);
BOOL GlobalUnlock(HGLOBAL hMem);
SIZE_T GlobalSize(HGLOBAL hMem);
HGLOBAL GlobalFree(HGLOBAL hMem);

// The clipboard: opened by one window, emptied (the window becomes its
// owner), filled with one block per format, which it then owns, and closed,
// which hands the whole set to the desktop at once.
BOOL OpenClipboard(HWND hWndNewOwner);
BOOL EmptyClipboard();
HANDLE SetClipboardData(UINT uFormat, HANDLE hMem);
BOOL CloseClipboard();
// A format of the program's own, by name (a MIME type on this platform);
// the same name always gives the same number, from 0xC000 on.
UINT RegisterClipboardFormatA(LPCSTR lpszFormat);

// Assistive technology: what a screen reader says of a window, besides its
// text: its name and description, each change announced.
BOOL SetAccessibleName(HWND hWnd, LPCSTR lpszName);
BOOL SetAccessibleDescription(HWND hWnd, LPCSTR lpszDescription);

}  // namespace fw
