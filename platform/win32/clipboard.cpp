// The desktop's clipboard: the system's, filled with each format the
// program set; a registered format under its name, as the system registers it.
#include <cstring>

#include "platform/clipboard.h"
#include "platform/win32/backend.h"

namespace fw {

namespace {

// The system's number of `format`: standard ones are the same on both sides.
::UINT nativeFormat(const ClipboardFormat& format)
{
    if (format.name.empty())
        return format.format;
    return RegisterClipboardFormatW(widen(format.name.c_str()).c_str());
}

// A block of the system's memory holding `bytes`, which the clipboard owns
// once it is set.
::HGLOBAL nativeBlock(std::span<const std::uint8_t> bytes)
{
    ::HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    void* data = block ? ::GlobalLock(block) : nullptr;
    if (!data) {
        if (block)
            ::GlobalFree(block);
        return nullptr;
    }
    if (!bytes.empty())
        std::memcpy(data, bytes.data(), bytes.size());
    ::GlobalUnlock(block);
    return block;
}

}  // namespace

void publishClipboard(HWND owner, const std::vector<ClipboardFormat>& formats)
{
    if (!::OpenClipboard(nativeOf(owner)))
        return;
    ::EmptyClipboard();
    for (const ClipboardFormat& format : formats) {
        const ::UINT id = nativeFormat(format);
        ::HGLOBAL block = id ? nativeBlock(format.bytes) : nullptr;
        if (block && !::SetClipboardData(id, block))
            ::GlobalFree(block);
    }
    ::CloseClipboard();
}

}  // namespace fw
