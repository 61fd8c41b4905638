#include "compiled_menu.h"

#include <QString>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "catalogue/card_command.h"
#include "platform/resources/menu_template.h"
#include "platform/resources/resource_index.h"

namespace {

void flatten(const std::vector<fw::res::MenuItem>& items, std::vector<std::u16string>& path,
             std::vector<FlatMenuItem>& out)
{
    for (const auto& item : items) {
        out.push_back({static_cast<int>(path.size()) + 1, item.isPopup(), item.flags, item.id, item.text, path});
        path.push_back(item.text);
        flatten(item.children, path, out);
        path.pop_back();
    }
}

}  // namespace

std::string FlatMenuItem::where() const
{
    QString text;
    for (const auto& p : path)
        text += QString::fromStdU16String(p) + QLatin1String(" > ");
    text += QString::fromStdU16String(label);
    return text.replace(u'\r', QLatin1String("\\r")).replace(u'\n', QLatin1String("\\n")).toStdString();
}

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
    std::vector<std::u16string> path;
    if (items)
        flatten(*items, path, out);
    return out;
}

std::vector<MenuEntry> compiledMenuEntries()
{
    std::vector<MenuEntry> entries;
    for (const FlatMenuItem& item : compiledTopicMenu()) {
        if (item.popup)
            continue;
        const auto row = std::find_if(kCardCommands, kCardCommands + kCardCommandCount,
                                      [&](const CardCommand& r) { return r.command == item.command; });
        entries.push_back({item, row == kCardCommands + kCardCommandCount ? std::uint16_t{0} : row->card});
    }
    return entries;
}
