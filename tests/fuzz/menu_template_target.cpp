// Menu templates, as the topic menu is read from one.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/resources/menu_template.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// Deeper nesting could exhaust the stack of whoever walks the tree.
constexpr int kMaxDepth = 16;
// Flags and an empty text; a command item has its identifier too.
constexpr std::size_t kSmallestItem = 2 * 2;

// Items in the tree, checking its shape on the way: every level holds at
// least one item, and only popups have children.
std::size_t countItems(const std::vector<fw::res::MenuItem>& level, int depth)
{
    FUZZ_CHECK(depth <= kMaxDepth);
    FUZZ_CHECK(!level.empty());
    std::size_t count = level.size();
    for (const auto& item : level) {
        if (item.isPopup())
            count += countItems(item.children, depth + 1);
        else
            FUZZ_CHECK(item.children.empty());
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto menu = fw::res::parseMenuTemplate(std::span(data, size));
    if (!menu)
        return 0;
    FUZZ_CHECK(countItems(*menu, 1) * kSmallestItem <= size);
    return 0;
}
