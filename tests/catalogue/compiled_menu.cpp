/*
 * Decodes the topic menu from the resource file into one flat list. Each decoding step runs only
 * if the one before it gave a result, so any failure ends in an empty list.
 */
#include "compiled_menu.h"

#include <fstream>
#include <iterator>

#include "platform/resources/menu_template.h"
#include "platform/resources/resource_index.h"

namespace {

void flatten(const std::vector<fw::res::MenuItem>& items, int depth, std::vector<FlatMenuItem>& out)
{
    for (const auto& item : items) {
        // The popup goes in before its children, which gives menu order with the contents directly
        // after it, one level deeper.
        out.push_back({depth, item.isPopup(), item.flags, item.id, item.text});
        flatten(item.children, depth + 1, out);
    }
}

}  // namespace

std::span<const std::uint8_t> programResFile()
{
    // Static, so the returned span stays valid after the call; a file that cannot be opened gives
    // no bytes.
    static const std::vector<std::uint8_t> bytes = [] {
        std::ifstream file(QUILANE_RES_FILE, std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }();
    return bytes;
}

std::vector<FlatMenuItem> compiledTopicMenu()
{
    std::vector<FlatMenuItem> out;
    const auto index = fw::res::ResourceIndex::parse(programResFile());
    const auto data = index ? index->find(fw::res::kTypeMenu, kTopicMenu) : std::nullopt;
    const auto items = data ? fw::res::parseMenuTemplate(*data) : std::nullopt;
    if (items)
        flatten(*items, 1, out);
    return out;
}
