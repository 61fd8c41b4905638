// Accelerator tables from resources, and their translation of keystrokes
// into commands before the message goes to its window.
#include <map>
#include <memory>
#include <utility>

#include "platform/module.h"
#include "platform/resources/accelerator_table.h"
#include "platform/win_api.h"
#include "platform/window.h"

namespace fw {

struct AcceleratorTable {
    std::vector<res::Accelerator> entries;
};

namespace {

bool isDown(int virtualKey) { return GetKeyState(virtualKey) < 0; }

// Whether `entry` is the keystroke of `msg`, with exactly its modifier keys
// held; a character entry only cares for Alt.
bool matches(const res::Accelerator& entry, const MSG& msg)
{
    const bool alt = isDown(VK_MENU);
    if (alt != ((entry.flags & res::kAccelAlt) != 0))
        return false;
    if (entry.flags & res::kAccelVirtKey) {
        if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN)
            return false;
        return entry.key == msg.wParam && isDown(VK_SHIFT) == ((entry.flags & res::kAccelShift) != 0) &&
               isDown(VK_CONTROL) == ((entry.flags & res::kAccelControl) != 0);
    }
    return (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) && entry.key == msg.wParam;
}

}  // namespace

HACCEL LoadAcceleratorsW(HINSTANCE hInstance, LPCWSTR name)
{
    // Loaded once per module and kept, as tables from resources are never freed.
    static std::map<std::pair<Module*, WORD>, std::unique_ptr<AcceleratorTable>> loaded;
    Module* module = moduleOf(hInstance);
    if (!module || !IS_INTRESOURCE(name))
        return nullptr;
    const auto id = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name));
    auto& table = loaded[{module, id}];
    if (!table) {
        auto data = module->find(res::kTypeAccelerator, id);
        auto entries = data ? res::parseAcceleratorTable(*data) : std::nullopt;
        if (!entries)
            return nullptr;
        table = std::make_unique<AcceleratorTable>(AcceleratorTable{std::move(*entries)});
    }
    return table.get();
}

int TranslateAcceleratorW(HWND hWnd, HACCEL hAccTable, MSG* lpMsg)
{
    if (!hWnd || !hAccTable || !lpMsg)
        return 0;
    for (const res::Accelerator& entry : hAccTable->entries) {
        if (matches(entry, *lpMsg)) {
            dispatchMessage(hWnd, WM_COMMAND, MAKEWPARAM(entry.command, CN_ACCELERATOR), 0);
            return 1;
        }
    }
    return 0;
}

}  // namespace fw
