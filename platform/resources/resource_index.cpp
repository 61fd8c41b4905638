#include "platform/resources/resource_index.h"

#include <algorithm>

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

} // namespace

std::optional<ResourceIndex> ResourceIndex::open(std::span<const std::uint8_t> resFile)
{
    ResourceIndex index;
    index.reader_ = ByteReader(resFile);
    // Every .res file opens with an empty entry of type 0 and name 0; it is
    // what tells a .res file apart from other data.
    const auto marker = readEntry(index.reader_);
    if (!marker || !marker->data.empty() || !isOrdinal(marker->type, 0) || !isOrdinal(marker->name, 0))
        return std::nullopt;
    index.ended_ = false;
    return index;
}

std::optional<ResourceIndex> ResourceIndex::parse(std::span<const std::uint8_t> resFile)
{
    auto index = open(resFile);
    if (!index)
        return std::nullopt;
    index->readAll();
    if (index->malformed_)
        return std::nullopt;
    return index;
}

bool ResourceIndex::readNext() const
{
    // Padding after the last entry may be cut short; fewer than 4 bytes left
    // cannot hold another entry anyway.
    while (!ended_ && reader_.align(4) && reader_.remaining() > 0) {
        const auto entry = readEntry(reader_);
        if (!entry) {
            malformed_ = true;
            break;
        }
        if (entry->type.isOrdinal && entry->name.isOrdinal) {
            entries_.push_back({entry->type.ordinal, entry->name.ordinal, entry->language, entry->data});
            return true;
        }
    }
    ended_ = true;
    return false;
}

void ResourceIndex::readAll() const
{
    while (readNext()) {
    }
}

std::optional<std::span<const std::uint8_t>> ResourceIndex::find(std::uint16_t type, std::uint16_t id,
                                                                 std::uint16_t language) const
{
    const auto isWanted = [&](const Entry& e) { return e.type == type && e.id == id; };
    for (const Entry& e : entries_) {
        if (isWanted(e) && e.language == language)
            return e.data;
    }
    while (readNext()) {
        if (isWanted(entries_.back()) && entries_.back().language == language)
            return entries_.back().data;
    }
    const auto first = std::find_if(entries_.begin(), entries_.end(), isWanted);
    if (first == entries_.end())
        return std::nullopt;
    return first->data;
}

std::size_t ResourceIndex::size() const
{
    readAll();
    return entries_.size();
}

std::vector<std::uint16_t> ResourceIndex::ids(std::uint16_t type) const
{
    readAll();
    std::vector<std::uint16_t> result;
    for (const Entry& entry : entries_) {
        if (entry.type == type)
            result.push_back(entry.id);
    }
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

} // namespace fw::res
