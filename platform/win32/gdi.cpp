// Bitmaps, brushes, icons and cursors: the system's, loaded from the
// executable's resources and wrapped in ours.
#include <memory>
#include <unordered_map>

#include "platform/gdi_objects.h"
#include "platform/win_api.h"
#include "platform/win32/backend.h"

namespace fw {

namespace {

// Ours for each icon or cursor the system handed out: the system shares
// them, so one wrapper serves every load.
std::unordered_map<::HICON, std::unique_ptr<Icon>>& loadedIcons()
{
    static std::unordered_map<::HICON, std::unique_ptr<Icon>> icons;
    return icons;
}

HICON wrapIcon(::HICON native)
{
    if (!native)
        return nullptr;
    auto& slot = loadedIcons()[native];
    if (!slot)
        slot = std::make_unique<Icon>(Icon{native});
    return slot.get();
}

// Only integer identifiers name our resources.
const wchar_t* resourceName(const void* name) { return reinterpret_cast<const wchar_t*>(name); }

}  // namespace

HICON loadedIconOf(::HICON native)
{
    auto it = loadedIcons().find(native);
    return it == loadedIcons().end() ? nullptr : it->second.get();
}

HBRUSH systemBrush(::HBRUSH native)
{
    if (!native)
        return nullptr;
    static std::unordered_map<::HBRUSH, std::unique_ptr<Win32Brush>> brushes;
    auto& slot = brushes[native];
    if (!slot)
        slot = std::make_unique<Win32Brush>(native, false);  // not adopted: DeleteObject refuses it
    return slot.get();
}

HBITMAP LoadBitmapA(HINSTANCE hInstance, LPCSTR name)
{
    ::HMODULE module = nativeOf(hInstance);
    if (!module || !IS_INTRESOURCE(name))
        return nullptr;
    // As a section of a device-independent bitmap, a card keeps its own
    // colours wherever it is drawn: LoadBitmap makes a two-colour card a
    // monochrome bitmap, which takes the text and background colours of the
    // context it is drawn on, and default colour processing sets the
    // background to the grey of the dialog face.
    auto native = static_cast<::HBITMAP>(LoadImageW(module, resourceName(name), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!native)
        return nullptr;
    auto* bitmap = new Win32Bitmap(native);
    adoptGdiObject(bitmap);
    return bitmap;
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    ::HBRUSH native = ::CreateSolidBrush(color);
    if (!native)
        return nullptr;
    auto* brush = new Win32Brush(native, true);
    adoptGdiObject(brush);
    return brush;
}

HICON LoadIconW(HINSTANCE hInstance, LPCWSTR name)
{
    ::HMODULE module = nativeOf(hInstance);
    return module && IS_INTRESOURCE(name) ? wrapIcon(::LoadIconW(module, resourceName(name))) : nullptr;
}

HCURSOR LoadCursorW(HINSTANCE hInstance, LPCWSTR name)
{
    ::HMODULE module = nativeOf(hInstance);
    return module && IS_INTRESOURCE(name) ? wrapIcon(::LoadCursorW(module, resourceName(name))) : nullptr;
}

HCURSOR SetCursor(HCURSOR hCursor) { return loadedIconOf(::SetCursor(nativeOf(hCursor))); }

int GetSystemMetrics(int nIndex) { return ::GetSystemMetrics(nIndex); }

BOOL DrawIcon(HDC hDC, int x, int y, HICON hIcon) { return ::DrawIcon(nativeOf(hDC), x, y, nativeOf(hIcon)); }

}  // namespace fw
