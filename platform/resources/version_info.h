#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace fw::res {

struct VersionInfo {
    std::uint32_t signature = 0, fileVersionMS = 0, fileVersionLS = 0, productVersionMS = 0, productVersionLS = 0,
                  fileFlagsMask = 0, fileFlags = 0, fileOS = 0, fileType = 0, fileSubtype = 0;
    struct StringTable {
        std::u16string key;  // language and code page in hex, e.g. u"080404B0"
        std::vector<std::pair<std::u16string, std::u16string>> values;
    };
    std::vector<StringTable> stringTables;
    std::vector<std::uint32_t> translations;  // LANGID | codepage << 16
};

// Decodes a version resource: the fixed file information, the string tables
// and the translation list.
std::optional<VersionInfo> parseVersionInfo(std::span<const std::uint8_t> data);

} // namespace fw::res
