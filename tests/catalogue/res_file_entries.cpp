/*
 * Walks a compiled resource file from its first byte to its last and lists each entry's type,
 * name, language and data position. Each pass checks both sizes against the bytes left, reads the
 * two name fields in turn, then steps over the data to the next 4-byte boundary. One bad entry
 * discards the whole list, while an empty file gives an empty list.
 */
#include "res_file_entries.h"

namespace {

std::uint32_t read32(std::span<const std::uint8_t> f, std::size_t at)
{
    // The top byte is widened to unsigned first, as shifting 0x80 or more by 24 would overflow
    // int. The caller checks the bounds.
    return f[at] | f[at + 1] << 8 | f[at + 2] << 16 | static_cast<std::uint32_t>(f[at + 3]) << 24;
}

std::uint16_t read16(std::span<const std::uint8_t> f, std::size_t at)
{
    return static_cast<std::uint16_t>(f[at] | f[at + 1] << 8);
}

// Reads a type or name field (0xFFFF then an ordinal, or a zero-ended UTF-16
// string) and answers the offset after it, or 0 past `end`.
std::size_t readName(std::span<const std::uint8_t> f, std::size_t at, std::size_t end, bool& isOrdinal,
                     std::uint16_t& ordinal)
{
    if (at + 2 > end)
        return 0;
    if (read16(f, at) == 0xFFFF) {
        if (at + 4 > end)
            return 0;
        isOrdinal = true;
        ordinal = read16(f, at + 2);
        return at + 4;
    }
    for (; at + 2 <= end; at += 2)
        if (read16(f, at) == 0)
            return at + 2;
    return 0;
}

}  // namespace

std::optional<std::vector<ResFileEntry>> listResFileEntries(std::span<const std::uint8_t> file)
{
    std::vector<ResFileEntry> entries;
    std::size_t at = 0;
    while (at < file.size()) {
        if (at + 8 > file.size())
            return std::nullopt;
        const std::size_t dataSize = read32(file, at), headerSize = read32(file, at + 4);
        // Subtracting from the bytes left keeps huge sizes from wrapping a sum past the check.
        if (headerSize < 8 || headerSize > file.size() - at || dataSize > file.size() - at - headerSize)
            return std::nullopt;
        const std::size_t headerEnd = at + headerSize;
        ResFileEntry e;
        std::size_t next = readName(file, at + 8, headerEnd, e.typeIsOrdinal, e.type);
        e.nameOffset = next;
        if (next)
            next = readName(file, next, headerEnd, e.nameIsOrdinal, e.name);
        // A failed read's 0 stays 0 when rounded up, so the test below still sees it. With two
        // ordinals, next is at + 16, and the 16 bytes after it fill a 32-byte header.
        next = (next + 3) & ~std::size_t(3);
        // Data version (4 bytes) and memory flags (2) come before the language.
        if (!next || next + 16 > headerEnd)
            return std::nullopt;
        e.language = read16(file, next + 6);
        e.dataOffset = headerEnd;
        e.dataSize = dataSize;
        entries.push_back(e);
        at = (headerEnd + dataSize + 3) & ~std::size_t(3);
    }
    return entries;
}
