// What the clipboard hands the backend when it closes: every format the
// program set, at once. Private to the platform layer.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/win_types.h"

namespace fw {

struct ClipboardFormat {
    UINT format;
    std::string name;  // a registered format's name; empty for a standard one
    std::span<const std::uint8_t> bytes;
};

// Makes `formats` the desktop's clipboard, replacing what it held; each
// standard format as the desktop knows it (CF_UNICODETEXT as text, CF_DIB
// as a picture), each registered one under its name. `owner` is the window
// that opened the clipboard, for a desktop that wants one. The backend
// provides it.
void publishClipboard(HWND owner, const std::vector<ClipboardFormat>& formats);

}  // namespace fw
