#include "platform/resources/resource_index.h"
#include "platform/win32/backend.h"

namespace fw {

std::optional<std::span<const std::uint8_t>> NativeModule::find(WORD type, WORD id) const
{
    const auto* typeName = reinterpret_cast<const wchar_t*>(static_cast<std::uintptr_t>(type));
    const auto* idName = reinterpret_cast<const wchar_t*>(static_cast<std::uintptr_t>(id));
    ::HRSRC found = FindResourceExW(handle_, typeName, idName, res::kLangChineseSimplified);
    if (!found)
        found = FindResourceW(handle_, idName, typeName);
    ::HGLOBAL loaded = found ? ::LoadResource(handle_, found) : nullptr;
    const void* data = loaded ? ::LockResource(loaded) : nullptr;
    if (!data)
        return std::nullopt;
    return std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(data), ::SizeofResource(handle_, found));
}

}  // namespace fw
