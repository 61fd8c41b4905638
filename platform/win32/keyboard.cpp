// The keyboard: the system's key state and focus, the focus answered as ours.
#include "platform/win_api.h"
#include "platform/win32/backend.h"

namespace fw {

SHORT GetKeyState(int nVirtKey) { return ::GetKeyState(nVirtKey); }

HWND SetFocus(HWND hWnd)
{
    const ::HWND previous = ::SetFocus(nativeOf(hWnd));
    if (Win32Window* dialog = dialogOfNative(previous))
        return dialog;
    Win32Window* parent = dialogOfNative(GetParent(previous));
    return parent ? windowOfNative(parent, previous) : nullptr;
}

}  // namespace fw
