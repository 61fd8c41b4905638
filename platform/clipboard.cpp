// The clipboard as the program fills it: open, empty, one block per
// format, close; the backend gets the whole set when it closes.
#include "platform/clipboard.h"

#include <map>
#include <memory>

#include "platform/global_memory.h"
#include "platform/win_api.h"

namespace fw {

namespace {

constexpr UINT kFirstRegisteredFormat = 0xC000;

struct Clipboard {
    bool open = false;
    HWND owner = nullptr;
    bool emptied = false;
    std::map<UINT, std::unique_ptr<GlobalMemory>> blocks;  // owned once set
};

Clipboard& clipboard()
{
    static Clipboard state;
    return state;
}

std::map<std::string, UINT>& registeredFormats()
{
    static std::map<std::string, UINT> formats;
    return formats;
}

std::string nameOf(UINT format)
{
    for (const auto& [name, id] : registeredFormats())
        if (id == format)
            return name;
    return {};
}

}  // namespace

BOOL OpenClipboard(HWND hWndNewOwner)
{
    Clipboard& c = clipboard();
    if (c.open)
        return FALSE;
    c.open = true;
    c.owner = hWndNewOwner;
    return TRUE;
}

BOOL EmptyClipboard()
{
    Clipboard& c = clipboard();
    if (!c.open)
        return FALSE;
    c.blocks.clear();
    c.emptied = true;
    return TRUE;
}

HANDLE SetClipboardData(UINT uFormat, HANDLE hMem)
{
    Clipboard& c = clipboard();
    auto* block = static_cast<GlobalMemory*>(hMem);
    // Only the owner's clipboard takes data, and only blocks of its own.
    if (!c.open || !c.emptied || !block || block->resource.data())
        return nullptr;
    c.blocks[uFormat].reset(block);
    return hMem;
}

BOOL CloseClipboard()
{
    Clipboard& c = clipboard();
    if (!c.open)
        return FALSE;
    if (c.emptied) {
        std::vector<ClipboardFormat> formats;
        for (const auto& [format, block] : c.blocks)
            formats.push_back({format, format >= kFirstRegisteredFormat ? nameOf(format) : std::string(), block->bytes()});
        publishClipboard(c.owner, formats);
    }
    c = Clipboard();
    return TRUE;
}

UINT RegisterClipboardFormatA(LPCSTR lpszFormat)
{
    if (!lpszFormat || !*lpszFormat)
        return 0;
    auto& formats = registeredFormats();
    const auto [at, added] = formats.try_emplace(lpszFormat, static_cast<UINT>(kFirstRegisteredFormat + formats.size()));
    return at->second;
}

}  // namespace fw
