#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/resources/byte_reader.h"

namespace fw::res {

inline constexpr std::uint16_t kTypeCursor = 1, kTypeBitmap = 2, kTypeIcon = 3, kTypeMenu = 4, kTypeDialog = 5,
    kTypeString = 6, kTypeRcdata = 10, kTypeGroupCursor = 12, kTypeGroupIcon = 14, kTypeVersion = 16;
inline constexpr std::uint16_t kLangChineseSimplified = 0x0804;

// Index of a compiled .res file by (type, integer id, language); resources
// with a type or name given as a string are skipped. The spans it hands out
// point into the file, which must outlive the index.
//
// Entries are read as lookups need them: a lookup reads on from where the
// last one stopped until it meets its entry, so a program that asks for its
// early resources never touches the headers of those behind them (a deck
// of card pictures is most of the file). Each entry is read once. An index
// is used from one thread.
class ResourceIndex {
public:
    // Checks that `resFile` opens like a .res file; reads no entry yet. A
    // malformed entry later ends the file there: the entries before it are
    // still found, none after it.
    static std::optional<ResourceIndex> open(std::span<const std::uint8_t> resFile);
    // Reads every entry at once, and fails if one is malformed.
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

    // Reads the next numbered entry into `entries_`; false at the end of the
    // file or at a malformed entry.
    bool readNext() const;
    void readAll() const;

    mutable ByteReader reader_{{}};
    mutable std::vector<Entry> entries_;  // in file order
    mutable bool ended_ = true;
    mutable bool malformed_ = false;
};

} // namespace fw::res
