#include "platform/resources/version_info.h"

#include "platform/resources/byte_reader.h"

namespace fw::res {

namespace {

constexpr std::uint32_t kFixedInfoSignature = 0xFEEF04BD;
constexpr std::size_t kFixedInfoSize = 52;
constexpr std::uint16_t kTypeText = 1;

// One node of the version tree. Every node starts 4-byte aligned relative
// to the resource, so alignment inside a node can count from the node.
struct Node {
    std::size_t length = 0;  // bytes the node covers, as stated by it
    std::u16string key;
    std::uint16_t type = 0;
    std::span<const std::uint8_t> value;
    std::span<const std::uint8_t> children;
};

std::optional<Node> readNode(std::span<const std::uint8_t> data)
{
    ByteReader outer(data);
    const auto length = outer.u16();
    if (!length || *length < 6 || *length > data.size())
        return std::nullopt;
    // Everything else must lie inside the stated length.
    ByteReader reader(data.first(*length));
    Node node;
    node.length = *length;
    reader.skip(2);  // the length, read above
    const auto valueLength = reader.u16();
    const auto type = reader.u16();
    auto key = reader.utf16z();
    if (!valueLength || !type || !key)
        return std::nullopt;
    node.type = *type;
    node.key = std::move(*key);
    // Text values count characters, binary ones bytes.
    const std::size_t valueBytes = node.type == kTypeText ? std::size_t{*valueLength} * 2 : *valueLength;
    if (!reader.align(4)) {
        // A node without value or children may end right after its key.
        if (valueBytes != 0)
            return std::nullopt;
        return node;
    }
    const auto value = reader.bytes(valueBytes);
    if (!value)
        return std::nullopt;
    node.value = *value;
    if (reader.align(4))
        node.children = data.subspan(reader.position(), *length - reader.position());
    return node;
}

// The nodes packed one after another, each aligned to 4 bytes. The tree has
// a fixed depth, so callers walk it level by level without recursion.
std::optional<std::vector<Node>> readNodes(std::span<const std::uint8_t> data)
{
    std::vector<Node> nodes;
    ByteReader reader(data);
    // Fewer than 4 bytes left are the padding of the last node.
    while (reader.align(4) && reader.remaining() > 0) {
        auto node = readNode(data.subspan(reader.position()));
        if (!node)
            return std::nullopt;
        reader.skip(node->length);
        nodes.push_back(std::move(*node));
    }
    return nodes;
}

std::u16string textOf(const Node& node)
{
    ByteReader reader(node.value);
    std::u16string text = *reader.utf16(node.value.size() / 2);
    if (!text.empty() && text.back() == u'\0')
        text.pop_back();
    return text;
}

bool readFixedInfo(std::span<const std::uint8_t> value, VersionInfo& info)
{
    if (value.size() != kFixedInfoSize)
        return false;
    ByteReader reader(value);
    info.signature = *reader.u32();
    reader.skip(4);  // structure version
    info.fileVersionMS = *reader.u32();
    info.fileVersionLS = *reader.u32();
    info.productVersionMS = *reader.u32();
    info.productVersionLS = *reader.u32();
    info.fileFlagsMask = *reader.u32();
    info.fileFlags = *reader.u32();
    info.fileOS = *reader.u32();
    info.fileType = *reader.u32();
    info.fileSubtype = *reader.u32();
    return info.signature == kFixedInfoSignature;
}

bool readStringFileInfo(const Node& node, VersionInfo& info)
{
    const auto tables = readNodes(node.children);
    if (!tables)
        return false;
    for (const Node& table : *tables) {
        const auto strings = readNodes(table.children);
        if (!strings)
            return false;
        VersionInfo::StringTable decoded{table.key, {}};
        for (const Node& string : *strings)
            decoded.values.emplace_back(string.key, textOf(string));
        info.stringTables.push_back(std::move(decoded));
    }
    return true;
}

bool readVarFileInfo(const Node& node, VersionInfo& info)
{
    const auto vars = readNodes(node.children);
    if (!vars)
        return false;
    for (const Node& var : *vars) {
        if (var.key != u"Translation")
            continue;
        if (var.value.size() % 4 != 0)
            return false;
        ByteReader reader(var.value);
        while (reader.remaining() > 0) {
            const std::uint32_t language = *reader.u16();
            const std::uint32_t codePage = *reader.u16();
            info.translations.push_back(language | codePage << 16);
        }
    }
    return true;
}

} // namespace

std::optional<VersionInfo> parseVersionInfo(std::span<const std::uint8_t> data)
{
    const auto root = readNode(data);
    if (!root || root->key != u"VS_VERSION_INFO")
        return std::nullopt;
    VersionInfo info;
    if (!readFixedInfo(root->value, info))
        return std::nullopt;
    const auto blocks = readNodes(root->children);
    if (!blocks)
        return std::nullopt;
    for (const Node& block : *blocks) {
        if (block.key == u"StringFileInfo" && !readStringFileInfo(block, info))
            return std::nullopt;
        if (block.key == u"VarFileInfo" && !readVarFileInfo(block, info))
            return std::nullopt;
    }
    return info;
}

} // namespace fw::res
