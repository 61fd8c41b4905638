/*
 * Turns the directory of a group icon or group cursor resource into a list of entries and picks
 * the one that best suits a wanted size. Both parse functions go through parseGroup, which checks
 * the six-byte header and then reads each entry in the layout of its type. A field that cannot be
 * read fails the whole group, so callers get no partial list. bestEntry needs only that list; the
 * id in its result leads to the image itself.
 */
#include "platform/resources/icon_group.h"

#include <cstdlib>

#include "platform/resources/byte_reader.h"

namespace fw::res {

namespace {

constexpr std::uint16_t kGroupTypeIcon = 1;
constexpr std::uint16_t kGroupTypeCursor = 2;
// Both layouts add up to this: 1+1+2+2+2+4+2 bytes for an icon, 2+2+2+2+4+2 for a cursor.
constexpr std::size_t kEntrySize = 14;

std::optional<GroupEntry> readIconEntry(ByteReader& reader)
{
    const auto width = reader.u8();
    const auto height = reader.u8();
    const bool skipped = reader.skip(2);  // colour count and a reserved byte
    const auto planes = reader.u16();
    const auto bitCount = reader.u16();
    const auto bytes = reader.u32();
    const auto id = reader.u16();
    if (!width || !height || !skipped || !planes || !bitCount || !bytes || !id)
        return std::nullopt;
    return GroupEntry{*width == 0 ? 256 : *width, *height == 0 ? 256 : *height, *planes, *bitCount, *bytes, *id};
}

std::optional<GroupEntry> readCursorEntry(ByteReader& reader)
{
    const auto width = reader.u16();
    const auto doubledHeight = reader.u16();
    const auto planes = reader.u16();
    const auto bitCount = reader.u16();
    const auto bytes = reader.u32();
    const auto id = reader.u16();
    if (!width || !doubledHeight || !planes || !bitCount || !bytes || !id)
        return std::nullopt;
    // A stored height of 0 or 1 would halve to an image without rows; 64 gives 32.
    if (*width == 0 || *doubledHeight < 2)
        return std::nullopt;
    return GroupEntry{*width, *doubledHeight / 2, *planes, *bitCount, *bytes, *id};
}

std::optional<std::vector<GroupEntry>> parseGroup(std::span<const std::uint8_t> data, std::uint16_t type)
{
    ByteReader reader(data);
    const auto reserved = reader.u16();
    const auto groupType = reader.u16();
    const auto count = reader.u16();
    // A count of zero is refused, so a successful result holds at least one entry.
    if (!reserved || !groupType || !count || *reserved != 0 || *groupType != type || *count == 0)
        return std::nullopt;
    // Checked before reserving, so the allocation is bounded by the data present: 3 entries need
    // 42 bytes.
    if (std::size_t{*count} * kEntrySize > reader.remaining())
        return std::nullopt;
    std::vector<GroupEntry> entries;
    entries.reserve(*count);
    for (std::uint16_t i = 0; i < *count; ++i) {
        const auto entry = type == kGroupTypeIcon ? readIconEntry(reader) : readCursorEntry(reader);
        if (!entry)
            return std::nullopt;
        entries.push_back(*entry);
    }
    return entries;
}

} // namespace

std::optional<std::vector<GroupEntry>> parseIconGroup(std::span<const std::uint8_t> data)
{
    return parseGroup(data, kGroupTypeIcon);
}

std::optional<std::vector<GroupEntry>> parseCursorGroup(std::span<const std::uint8_t> data)
{
    return parseGroup(data, kGroupTypeCursor);
}

std::optional<GroupEntry> bestEntry(const std::vector<GroupEntry>& entries, int wanted)
{
    const auto distance = [wanted](const GroupEntry& e) {
        return std::abs(long{e.width} - wanted) + std::abs(long{e.height} - wanted);
    };
    const auto better = [&](const GroupEntry& a, const GroupEntry& b) {
        if (distance(a) != distance(b))
            return distance(a) < distance(b);
        // For a wanted size of 32, 16x16 and 48x48 are both at distance 32, and 48x48 wins by
        // area.
        if (long{a.width} * a.height != long{b.width} * b.height)
            return long{a.width} * a.height > long{b.width} * b.height;
        return a.bitCount > b.bitCount;
    };
    std::optional<GroupEntry> best;
    for (const GroupEntry& entry : entries) {
        // Only a strictly better entry replaces the current one, so the earliest wins a full tie;
        // an empty list gives nullopt.
        if (!best || better(entry, *best))
            best = entry;
    }
    return best;
}

} // namespace fw::res
