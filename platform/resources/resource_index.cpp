#include "platform/resources/resource_index.h"

#include <algorithm>

#include "platform/resources/byte_reader.h"

namespace fw::res {

namespace {

struct EntryHeader {
    ResourceRef type;
    ResourceRef name;
    std::uint16_t language = 0;
    std::span<const std::uint8_t> data;
};

// Reads one entry at the reader's position, which is left after its data.
std::optional<EntryHeader> readEntry(ByteReader& reader)
{
    const std::size_t start = reader.position();
    const auto dataSize = reader.u32();
    const auto headerSize = reader.u32();
    if (!dataSize || !headerSize)
        return std::nullopt;
    auto type = reader.szOrOrd();
    if (!type)
        return std::nullopt;
    auto name = reader.szOrOrd();
    if (!name || !reader.align(4, start))
        return std::nullopt;
    const auto dataVersion = reader.u32();
    const auto memoryFlags = reader.u16();
    const auto language = reader.u16();
    const auto version = reader.u32();
    const auto characteristics = reader.u32();
    if (!dataVersion || !memoryFlags || !language || !version || !characteristics)
        return std::nullopt;
    // The stated header size must be the one actually read, or the data
    // offset of this entry and of every later one would be guesswork.
    if (reader.position() - start != *headerSize)
        return std::nullopt;
    const auto data = reader.bytes(*dataSize);
    if (!data)
        return std::nullopt;
    return EntryHeader{std::move(*type), std::move(*name), *language, *data};
}

bool isOrdinal(const ResourceRef& ref, std::uint16_t ordinal)
{
    return ref.isOrdinal && ref.ordinal == ordinal;
}

constexpr auto byTypeAndId = [](const auto& a, const auto& b) {
    return a.type != b.type ? a.type < b.type : a.id < b.id;
};

} // namespace

std::optional<ResourceIndex> ResourceIndex::parse(std::span<const std::uint8_t> resFile)
{
    ByteReader reader(resFile);

    // Every .res file opens with an empty entry of type 0 and name 0; it is
    // what tells a .res file apart from other data.
    const auto marker = readEntry(reader);
    if (!marker || !marker->data.empty() || !isOrdinal(marker->type, 0) || !isOrdinal(marker->name, 0))
        return std::nullopt;

    ResourceIndex index;
    // Padding after the last entry may be cut short; fewer than 4 bytes left
    // cannot hold another entry anyway.
    while (reader.align(4) && reader.remaining() > 0) {
        const auto entry = readEntry(reader);
        if (!entry)
            return std::nullopt;
        if (entry->type.isOrdinal && entry->name.isOrdinal)
            index.entries_.push_back({entry->type.ordinal, entry->name.ordinal, entry->language, entry->data});
    }

    std::stable_sort(index.entries_.begin(), index.entries_.end(), byTypeAndId);
    return index;
}

std::optional<std::span<const std::uint8_t>> ResourceIndex::find(std::uint16_t type, std::uint16_t id,
                                                                 std::uint16_t language) const
{
    const auto [first, last] = std::equal_range(entries_.begin(), entries_.end(), Entry{type, id, 0, {}}, byTypeAndId);
    if (first == last)
        return std::nullopt;
    const auto inLanguage = std::find_if(first, last, [language](const Entry& e) { return e.language == language; });
    return inLanguage != last ? inLanguage->data : first->data;
}

std::size_t ResourceIndex::size() const
{
    return entries_.size();
}

std::vector<std::uint16_t> ResourceIndex::ids(std::uint16_t type) const
{
    std::vector<std::uint16_t> result;
    for (const Entry& entry : entries_) {
        if (entry.type == type && (result.empty() || result.back() != entry.id))
            result.push_back(entry.id);
    }
    return result;
}

} // namespace fw::res
