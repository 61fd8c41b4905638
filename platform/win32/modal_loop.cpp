// The modal run of a dialog: the system's message loop with its dialog
// keyboard handling, the owner disabled meanwhile. Each keystroke for the
// dialog or one of its controls is first offered to the window objects
// (PreTranslateMessage, where accelerators are translated).
#include "platform/win_api.h"
#include "platform/win32/backend.h"

namespace fw {

namespace {

// Over the owner, or over the work area of the screen for a window of its own.
void centre(::HWND window, ::HWND owner)
{
    ::RECT area;
    if (owner) {
        GetWindowRect(owner, &area);
    } else {
        MONITORINFO monitor = {};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
        area = monitor.rcWork;
    }
    ::RECT frame;
    GetWindowRect(window, &frame);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    SetWindowPos(window, nullptr, area.left + (area.right - area.left - width) / 2,
                 area.top + (area.bottom - area.top - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool isKeystroke(::UINT message)
{
    return message == WM_KEYDOWN || message == WM_SYSKEYDOWN || message == WM_CHAR || message == WM_SYSCHAR;
}

// Whether the window objects of `dialog` took the keystroke `native`.
bool translatedByObjects(Win32Window* dialog, const ::MSG& native)
{
    if (!isKeystroke(native.message))
        return false;
    Window* target = windowOfNative(dialog, native.hwnd);
    if (!target)
        return false;
    MSG msg{target, native.message, native.wParam, native.lParam};
    return preTranslateMessage(msg);
}

}  // namespace

void runModalLoop(Window* dialog, Window* owner)
{
    Win32Window* w = win32(dialog);
    ::HWND ownerWindow = nativeOf(owner);
    centre(w->native, ownerWindow);
    if (w->ended)
        return;
    const bool disableOwner = ownerWindow && IsWindowEnabled(ownerWindow);
    if (disableOwner)
        EnableWindow(ownerWindow, FALSE);
    ShowWindow(w->native, SW_SHOWNORMAL);

    ::MSG message;
    while (!w->ended) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            PostQuitMessage(static_cast<int>(message.wParam));  // for the loop outside this one
            break;
        }
        if (got == -1)
            break;
        if (translatedByObjects(w, message))
            continue;
        if (!IsDialogMessageW(w->native, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    // The owner first, so that it takes the activation back.
    if (disableOwner)
        EnableWindow(ownerWindow, TRUE);
    ShowWindow(w->native, SW_HIDE);
}

void endModalLoop(Window* dialog)
{
    // Wakes the loop, which sees the dialog ended.
    PostMessageW(win32(dialog)->native, WM_NULL, 0, 0);
}

}  // namespace fw
