// Memory blocks handed to the clipboard, and resources read in place.
#include <map>
#include <memory>
#include <tuple>

#include "platform/global_memory.h"
#include "platform/module.h"
#include "platform/win_api.h"

namespace fw {

HGLOBAL GlobalAlloc(UINT, SIZE_T dwBytes)
{
    auto* memory = new GlobalMemory;
    memory->owned.resize(dwBytes);
    return memory;
}

void* GlobalLock(HGLOBAL hMem) { return hMem && !hMem->resource.data() ? hMem->owned.data() : nullptr; }
BOOL GlobalUnlock(HGLOBAL) { return FALSE; }
SIZE_T GlobalSize(HGLOBAL hMem) { return hMem ? hMem->bytes().size() : 0; }

HGLOBAL GlobalFree(HGLOBAL hMem)
{
    if (hMem && !hMem->resource.data())
        delete hMem;
    return nullptr;
}

HRSRC FindResourceA(HINSTANCE hModule, LPCSTR lpName, LPCSTR lpType)
{
    // One handle per resource, kept with the module's lifetime in mind:
    // the views point into the module's bytes.
    static std::map<std::tuple<Module*, WORD, WORD>, std::unique_ptr<ResourceData>> found;
    Module* module = moduleOf(hModule);
    if (!module || !IS_INTRESOURCE(lpName) || !IS_INTRESOURCE(lpType))
        return nullptr;
    const auto id = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(lpName));
    const auto type = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(lpType));
    auto& data = found[{module, type, id}];
    if (!data) {
        const auto bytes = module->find(type, id);
        if (!bytes)
            return nullptr;
        data = std::make_unique<ResourceData>();
        data->loaded.resource = *bytes;
    }
    return data.get();
}

HGLOBAL LoadResource(HINSTANCE, HRSRC hResInfo) { return hResInfo ? &hResInfo->loaded : nullptr; }
const void* LockResource(HGLOBAL hResData) { return hResData ? hResData->bytes().data() : nullptr; }
DWORD SizeofResource(HINSTANCE, HRSRC hResInfo)
{
    return hResInfo ? static_cast<DWORD>(hResInfo->loaded.bytes().size()) : 0;
}

}  // namespace fw
