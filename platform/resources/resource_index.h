#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace fw::res {

inline constexpr std::uint16_t kTypeCursor = 1, kTypeBitmap = 2, kTypeIcon = 3, kTypeMenu = 4, kTypeDialog = 5,
    kTypeString = 6, kTypeGroupCursor = 12, kTypeGroupIcon = 14, kTypeVersion = 16;
inline constexpr std::uint16_t kLangChineseSimplified = 0x0804;

// Index of a compiled .res file by (type, integer id, language); resources
// with a type or name given as a string are skipped. The spans it hands out
// point into the file, which must outlive the index.
class ResourceIndex {
public:
    static std::optional<ResourceIndex> parse(std::span<const std::uint8_t> resFile);

    // Data of resource (type, id): the entry in `language` if present, else
    // the first entry of that type and id in file order.
    std::optional<std::span<const std::uint8_t>> find(std::uint16_t type, std::uint16_t id,
                                                      std::uint16_t language = kLangChineseSimplified) const;
    std::size_t size() const;                                   // entries indexed
    std::vector<std::uint16_t> ids(std::uint16_t type) const;   // ascending, unique

private:
    struct Entry {
        std::uint16_t type = 0;
        std::uint16_t id = 0;
        std::uint16_t language = 0;
        std::span<const std::uint8_t> data;
    };

    std::vector<Entry> entries_;  // sorted by (type, id), file order kept within
};

} // namespace fw::res
