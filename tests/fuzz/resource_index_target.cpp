// The .res walk and the lookups the program makes through its index.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "platform/resources/resource_index.h"
#include "platform/resources/string_table.h"
#include "tests/fuzz/fuzz_check.h"

using namespace fw::res;

namespace {

// Parses the input as a .res file, then asks the index for everything it lists under these types.
// Each listed id must be found again, with data inside the input. The string blocks are then read
// a second time through loadString, one string at a time.
constexpr std::uint16_t kTypes[] = {kTypeCursor, kTypeBitmap, kTypeIcon, kTypeMenu, kTypeDialog,
                                    kTypeString, kTypeGroupCursor, kTypeGroupIcon, kTypeVersion};
constexpr unsigned kStringsPerBlock = 16;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> file(data, size);
    const auto index = ResourceIndex::parse(file);
    if (!index)
        return 0;
    std::size_t listed = 0;
    for (const std::uint16_t type : kTypes) {
        const auto ids = index->ids(type);
        // Looks for a neighbour that is not greater, so 3, 3 fails as well as 5, 2: ids are
        // strictly ascending and none is counted twice below.
        FUZZ_CHECK(std::adjacent_find(ids.begin(), ids.end(), std::greater_equal<>()) == ids.end());
        for (const std::uint16_t id : ids) {
            const auto found = index->find(type, id);
            FUZZ_CHECK(found);
            // Handed-out data must lie inside the file, which is all the index may point into.
            const std::less_equal<const std::uint8_t*> notAfter;
            FUZZ_CHECK(found->empty()
                       || (notAfter(data, found->data()) && notAfter(found->data() + found->size(), data + size)));
            ++listed;
        }
    }
    FUZZ_CHECK(listed <= index->size());
    for (const std::uint16_t block : index->ids(kTypeString)) {
        // Block 7, slot 3 is string (7 - 1) * 16 + 3 = 99. Block 0 wraps round to 65520 and up.
        for (unsigned slot = 0; slot < kStringsPerBlock; ++slot)
            loadString(*index, static_cast<std::uint16_t>((block - 1) * kStringsPerBlock + slot));
    }
    return 0;
}
