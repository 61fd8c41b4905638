// Stands in for the program until its Windows platform layer exists: the
// same resource object, and a window made from the main template by the
// system's own dialog manager, so that Wine's layout of the real template,
// its menu and its picture can be looked at. Escape or the close box ends it.
#include <windows.h>

namespace {

constexpr int kMainTemplate = 102;

INT_PTR CALLBACK showTemplate(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    static HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<INT_PTR>(white);
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
            EndDialog(dialog, 0);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    return static_cast<int>(DialogBoxParamW(instance, MAKEINTRESOURCEW(kMainTemplate), nullptr, showTemplate, 0));
}
