#include "platform/resources/menu_template.h"

#include "platform/resources/byte_reader.h"

namespace fw::res {

namespace {

constexpr std::uint16_t kFlagEnd = 0x80;
// Far deeper than any real menu, shallow enough that crafted data cannot
// exhaust the stack.
constexpr int kMaxDepth = 16;

// Reads the items of one level up to and including the one flagged as its last.
std::optional<std::vector<MenuItem>> readLevel(ByteReader& reader, int depth)
{
    if (depth > kMaxDepth)
        return std::nullopt;
    std::vector<MenuItem> items;
    for (;;) {
        MenuItem item;
        const auto flags = reader.u16();
        if (!flags)
            return std::nullopt;
        item.flags = *flags;
        if (item.isPopup()) {
            auto text = reader.utf16z();
            if (!text)
                return std::nullopt;
            item.text = std::move(*text);
            auto children = readLevel(reader, depth + 1);
            if (!children)
                return std::nullopt;
            item.children = std::move(*children);
        } else {
            const auto id = reader.u16();
            if (!id)
                return std::nullopt;
            auto text = reader.utf16z();
            if (!text)
                return std::nullopt;
            item.id = *id;
            item.text = std::move(*text);
        }
        items.push_back(std::move(item));
        if (*flags & kFlagEnd)
            return items;
    }
}

} // namespace

std::optional<std::vector<MenuItem>> parseMenuTemplate(std::span<const std::uint8_t> data)
{
    ByteReader reader(data);
    const auto version = reader.u16();
    const auto headerSize = reader.u16();
    // Version 1 is the extended format, which has a different item layout.
    if (!version || !headerSize || *version != 0 || !reader.skip(*headerSize))
        return std::nullopt;
    return readLevel(reader, 1);
}

} // namespace fw::res
