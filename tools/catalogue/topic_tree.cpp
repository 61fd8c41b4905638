#include "topic_tree.h"

#include <map>
#include <stdexcept>

namespace catalogue {

std::vector<TopicItem> topicTree(const std::vector<CardRow>& rows, const std::string& name) {
    std::vector<TopicItem> bar;
    struct Placed {
        int line;
        bool popup;
    };
    // Every path placed so far and the row that placed it.
    std::map<std::vector<std::string>, Placed> placed;
    std::vector<std::string> open; // the popups the last entry lies in
    for (const CardRow& row : rows) {
        if (!row.command) continue;
        const auto fail = [&](const std::string& why) {
            throw std::runtime_error(name + ":" + std::to_string(row.line) + ": " + spelledPath(row.menuPath) +
                                     ": " + why);
        };
        const std::vector<std::string> popups(row.menuPath.begin(), row.menuPath.end() - 1);
        std::size_t kept = 0;
        while (kept < open.size() && kept < popups.size() && open[kept] == popups[kept]) ++kept;

        std::vector<TopicItem>* level = &bar;
        std::vector<std::string> path;
        for (std::size_t i = 0; i < popups.size(); ++i) {
            path.push_back(popups[i]);
            if (i < kept) {
                level = &level->back().children;
                continue;
            }
            if (const auto earlier = placed.find(path); earlier != placed.end()) {
                const std::string line = std::to_string(earlier->second.line);
                fail(earlier->second.popup
                         ? "popup \"" + spelledPath(path) + "\" comes again after other items (first on line " +
                               line + "); a popup's entries follow one another"
                         : "\"" + spelledPath(path) + "\" is an entry (line " + line + ") and a popup here");
            }
            placed.emplace(path, Placed{row.line, true});
            level->push_back({popups[i], true, 0, 0, {}});
            level = &level->back().children;
        }
        if (const auto earlier = placed.find(row.menuPath); earlier != placed.end())
            fail(std::string(earlier->second.popup ? "a popup" : "an entry") + " of this path is in the menu already (line " +
                 std::to_string(earlier->second.line) + ")");
        placed.emplace(row.menuPath, Placed{row.line, false});
        level->push_back({row.menuPath.back(), false, *row.command, row.number, {}});
        open = popups;
    }
    return bar;
}

} // namespace catalogue
