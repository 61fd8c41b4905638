#include "catalogue/menu_topics.h"

#include <algorithm>
#include <string>

#include "catalogue/card_command.h"
#include "catalogue/card_text.h"

using namespace fw;

namespace {

std::string withoutLineBreaks(std::string text)
{
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }), text.end());
    return text;
}

std::string cardTextOf(WORD command)
{
    const CardCommand* end = kCardCommands + kCardCommandCount;
    const CardCommand* row = std::find_if(kCardCommands, end, [command](const CardCommand& r) { return r.command == command; });
    return row != end ? LoadCardText(row->card).plain : std::string();
}

void addTopics(CMenu& menu, const std::string& path, std::vector<Topic>& topics)
{
    for (int position = 0; position < menu.GetMenuItemCount(); ++position) {
        CString text;
        menu.GetMenuString(static_cast<UINT>(position), text, MF_BYPOSITION);
        const std::string label = withoutLineBreaks(static_cast<LPCSTR>(text));
        const std::string itemPath = path.empty() ? label : path + " > " + label;
        if (CMenu* popup = menu.GetSubMenu(position)) {
            addTopics(*popup, itemPath, topics);
            continue;
        }
        const auto command = static_cast<WORD>(menu.GetMenuItemID(position));
        topics.push_back({itemPath, label, cardTextOf(command), command});
    }
}

}  // namespace

std::vector<Topic> MenuTopics(CMenu& menu)
{
    std::vector<Topic> topics;
    addTopics(menu, std::string(), topics);
    return topics;
}
