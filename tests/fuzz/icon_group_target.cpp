// Icon and cursor groups, and the choice of the image that fits a size best.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/resources/icon_group.h"
#include "tests/fuzz/fuzz_check.h"

using namespace fw::res;

namespace {

// Parses the same bytes once as an icon group and once as a cursor group, and puts both results
// through the same checks. A refused input passes; an accepted one must have entries that fit in
// the input, and must offer a best entry for every wanted size, however extreme.
constexpr std::size_t kGroupHeader = 6, kEntrySize = 14;
constexpr int kWantedSizes[] = {0, 16, 32, 48, 256, 100000};

bool sameEntry(const GroupEntry& a, const GroupEntry& b)
{
    return a.width == b.width && a.height == b.height && a.planes == b.planes && a.bitCount == b.bitCount
        && a.bytes == b.bytes && a.id == b.id;
}

void check(const std::optional<std::vector<GroupEntry>>& entries, std::size_t size)
{
    if (!entries)
        return;
    FUZZ_CHECK(!entries->empty());
    // Two entries need 6 + 2 * 14 = 34 bytes, so an input of 33 must not yield two.
    FUZZ_CHECK(kGroupHeader + entries->size() * kEntrySize <= size);
    for (const GroupEntry& entry : *entries)
        FUZZ_CHECK(entry.width > 0 && entry.height > 0);
    for (const int wanted : kWantedSizes) {
        const auto best = bestEntry(*entries, wanted);
        FUZZ_CHECK(best);
        FUZZ_CHECK(std::any_of(entries->begin(), entries->end(),
                               [&](const GroupEntry& entry) { return sameEntry(entry, *best); }));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> group(data, size);
    check(parseIconGroup(group), size);
    check(parseCursorGroup(group), size);
    return 0;
}
