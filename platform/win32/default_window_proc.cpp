// Default processing: for a message the system is delivering to a dialog,
// the dialog manager's own, with the system's parameters; for one the
// program sends, the system's processing of it with our handles mapped to
// the system's; for a control, the control's own.
#include "platform/win32/backend.h"

namespace fw {

namespace {

LRESULT systemDefault(const NativeMessage& m)
{
    Win32Window* w = m.window;
    if (m.message == WM_PAINT)
        return 0;  // the backend's paint context, closed after the handler, validates the window
    const LRESULT result = CallWindowProcW(w->systemProc, w->native, m.message, m.wParam, m.lParam);
    if (m.message >= WM_CTLCOLORMSGBOX && m.message <= WM_CTLCOLORSTATIC)
        return reinterpret_cast<LRESULT>(systemBrush(reinterpret_cast<::HBRUSH>(result)));
    // An icon the program did not load has no handle of ours: null, and the
    // system drags its own default.
    if (m.message == WM_QUERYDRAGICON)
        return reinterpret_cast<LRESULT>(loadedIconOf(reinterpret_cast<::HICON>(result)));
    return result;
}

LRESULT sentDefault(Win32Window* w, UINT message, WPARAM wParam, LPARAM lParam)
{
    const NativeSend send = [w](::UINT m, ::WPARAM wp, ::LPARAM lp) { return CallWindowProcW(w->systemProc, w->native, m, wp, lp); };
    if (const auto text = sendTextMessage(send, message, wParam, lParam))
        return *text;
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;  // the dialog manager's own came while it made the window
    case WM_DESTROY:
        return 0;  // the window goes with destroyDialogWindow
    case WM_SETICON: {
        HICON& slot = wParam == ICON_BIG ? w->bigIcon : w->smallIcon;
        const HICON previous = slot;
        slot = reinterpret_cast<HICON>(lParam);
        CallWindowProcW(w->systemProc, w->native, message, wParam, reinterpret_cast<::LPARAM>(nativeOf(slot)));
        return reinterpret_cast<LRESULT>(previous);
    }
    case WM_ICONERASEBKGND:
        return CallWindowProcW(w->systemProc, w->native, message,
                               reinterpret_cast<::WPARAM>(nativeOf(reinterpret_cast<HDC>(wParam))), 0);
    default:
        return CallWindowProcW(w->systemProc, w->native, message, wParam, lParam);
    }
}

LRESULT controlDefault(Win32Window* c, UINT message, WPARAM wParam, LPARAM lParam)
{
    const NativeSend send = [c](::UINT m, ::WPARAM wp, ::LPARAM lp) { return SendMessageW(c->native, m, wp, lp); };
    if (const auto text = sendTextMessage(send, message, wParam, lParam))
        return *text;
    if (c->kind == WindowKind::Static && wParam == IMAGE_BITMAP) {
        if (message == STM_SETIMAGE) {
            const HBITMAP previous = c->bitmap;
            c->bitmap = reinterpret_cast<HBITMAP>(lParam);
            SendMessageW(c->native, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<::LPARAM>(nativeOf(c->bitmap)));
            return reinterpret_cast<LRESULT>(previous);
        }
        if (message == STM_GETIMAGE)
            return reinterpret_cast<LRESULT>(c->bitmap);
    }
    return SendMessageW(c->native, message, wParam, lParam);
}

}  // namespace

LRESULT defaultWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!hWnd)
        return 0;
    Win32Window* w = win32(hWnd);
    if (w->kind != WindowKind::Dialog)
        return controlDefault(w, message, wParam, lParam);
    if (const NativeMessage* delivered = deliveredNow(w, message))
        return systemDefault(*delivered);
    return sentDefault(w, message, wParam, lParam);
}

}  // namespace fw
