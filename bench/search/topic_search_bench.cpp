// Filtering the whole catalogue once per keystroke, as the search box does
// while the user types: the program's own menu and card texts, queries
// typed one character at a time.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/menu_topics.h"
#include "catalogue/topic_search.h"
#include "platform/embedded_resources.h"
#include "platform/module.h"
#include "platform/resources/menu_template.h"
#include "platform/resources/resource_index.h"
#include "platform/window.h"
#include "res/resource.h"

using namespace fw;

namespace {

constexpr int kRounds = 2000;

// Every prefix of each query, as a user types it.
std::vector<std::string> keystrokes()
{
    const char* const queries[] = {"yxdl", "余弦定理", "sin A", "泰勒级数", "hlsybgs", "矩阵", "zzzz"};
    std::vector<std::string> typed;
    for (const std::string query : queries)
        for (std::size_t length = 1; length <= query.size(); ++length)
            if (length == query.size() || (static_cast<unsigned char>(query[length]) & 0xC0) != 0x80)
                typed.push_back(query.substr(0, length));
    return typed;
}

}  // namespace

int main()
{
    const std::unique_ptr<Module> module = openModule(embeddedResources());
    const auto data = module ? module->find(res::kTypeMenu, IDR_TOPIC_MENU) : std::nullopt;
    const auto items = data ? res::parseMenuTemplate(*data) : std::nullopt;
    if (!items) {
        std::fputs("cannot read the topic menu from the embedded resources\n", stderr);
        return 1;
    }
    setProgramModule(module.get());
    ItemMenu menu(*items);
    const TopicSearch search(MenuTopics(*CMenu::FromHandle(&menu)));

    const std::vector<std::string> typed = keystrokes();
    std::vector<std::size_t> matches;
    double slowest = 0, total = 0;
    std::size_t found = 0;
    for (const std::string& query : typed) {
        const auto start = std::chrono::steady_clock::now();
        for (int round = 0; round < kRounds; ++round)
            search.find(query, matches);
        const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
        const double each = spent.count() / kRounds;
        total += each;
        slowest = std::max(slowest, each);
        found += matches.size();
    }
    std::printf("search: filtering %zu topics per keystroke, %zu keystrokes (%zu matches in all): "
                "%.1f µs on average, %.1f µs at the slowest\n",
                search.size(), typed.size(), found, total / static_cast<double>(typed.size()), slowest);
    return 0;
}
