// What the Win32 backend's objects are behind the opaque handles: each of
// ours holds the system's own handle, and the backend maps between the two
// at every call into the system. Private to the platform layer.
//
// Include this header last, after every platform header: <windows.h>
// defines as macros many names the platform declares (WM_PAINT, TRUE, RGB,
// MAKEINTRESOURCEW...), so a platform header read after it would not
// compile. Inside namespace fw, HWND, HDC and the rest are ours; the
// system's are written ::HWND, ::HDC.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/module.h"
#include "platform/window.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace fw {

struct Win32Window final : Window {
    ::HWND native = nullptr;
    // Dialogs: the dialog manager's window procedure, which the backend's
    // own replaces and calls for default processing.
    WNDPROC systemProc = nullptr;
};

// A bitmap made by the system; deleting ours deletes it.
struct Win32Bitmap final : Bitmap {
    explicit Win32Bitmap(::HBITMAP h) : native(h) {}
    ~Win32Bitmap() override { ::DeleteObject(native); }
    ::HBITMAP native;
};

// A brush: one we made (deleted with ours), or one the system answered as
// the default colour of a dialog or control, which is never deleted.
struct Win32Brush final : Brush {
    Win32Brush(::HBRUSH h, bool owned) : native(h), owned(owned) {}
    ~Win32Brush() override
    {
        if (owned)
            ::DeleteObject(native);
    }
    ::HBRUSH native;
    bool owned;
};

// Icons and cursors from the resources: shared and never destroyed, as
// the system's are.
struct Icon {
    ::HICON native = nullptr;
};

struct Win32Menu final : Menu {
    ::HMENU native = nullptr;
};

// A context the system handed out (a paint, or a colour request); it lives
// as long as that message is handled.
struct Win32DeviceContext final : DeviceContext {
    explicit Win32DeviceContext(::HDC h) : native(h) {}
    ::HDC native;
};

// The executable's own resources, found with the system's resource functions.
class NativeModule final : public Module {
public:
    explicit NativeModule(::HMODULE handle) : handle_(handle) {}
    std::optional<std::span<const std::uint8_t>> find(WORD type, WORD id) const override;
    ::HMODULE handle() const { return handle_; }

private:
    ::HMODULE handle_;
};

inline Win32Window* win32(HWND hWnd) { return static_cast<Win32Window*>(hWnd); }
inline ::HWND nativeOf(HWND hWnd) { return hWnd ? win32(hWnd)->native : nullptr; }
inline ::HDC nativeOf(HDC hDC) { return hDC ? static_cast<Win32DeviceContext*>(hDC)->native : nullptr; }
inline ::HBITMAP nativeOf(HBITMAP hBitmap) { return hBitmap ? static_cast<Win32Bitmap*>(hBitmap)->native : nullptr; }
inline ::HBRUSH nativeOf(HBRUSH hBrush) { return hBrush ? static_cast<Win32Brush*>(hBrush)->native : nullptr; }
inline ::HICON nativeOf(HICON hIcon) { return hIcon ? hIcon->native : nullptr; }
// The system's module behind `hInstance`; null for a module of another kind.
inline ::HMODULE nativeOf(HINSTANCE hInstance)
{
    auto* module = dynamic_cast<NativeModule*>(moduleOf(hInstance));
    return module ? module->handle() : nullptr;
}

// Ours for a brush the system answered: one wrapper per system brush.
HBRUSH systemBrush(::HBRUSH native);
// Ours for an icon or cursor the system shows, if it is one we loaded.
HICON loadedIconOf(::HICON native);

// The dialog whose window the system made as `native`, or null.
Win32Window* dialogOfNative(::HWND native);
// Ours for window `native`: the dialog itself or one of its controls; null
// for any other.
Window* windowOfNative(Win32Window* dialog, ::HWND native);

// The message that the system is delivering to `dialog` now, if it is
// `message`: its parameters are the system's own, as default processing
// needs them.
struct NativeMessage {
    Win32Window* window;
    ::UINT message;
    ::WPARAM wParam;
    ::LPARAM lParam;
};
const NativeMessage* deliveredNow(Win32Window* dialog, UINT message);

// Our narrow text (UTF-8) as the system's wide text, and back.
std::wstring widen(const char* utf8);
std::string narrow(std::wstring_view wide);

// A message sent to the system's window, with the system's parameters.
using NativeSend = std::function<::LRESULT(::UINT, ::WPARAM, ::LPARAM)>;
// The program's messages that carry narrow text (window text, list box
// items) sent through `send` as the system's wide text; nullopt for any
// other message.
std::optional<LRESULT> sendTextMessage(const NativeSend& send, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace fw
