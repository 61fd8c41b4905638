// Accelerator tables, as the main window's keyboard commands are read from one.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/resources/accelerator_table.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

constexpr std::size_t kEntrySize = 8;
constexpr std::uint8_t kKnownFlags = fw::res::kAccelVirtKey | fw::res::kAccelNoInvert | fw::res::kAccelShift |
                                     fw::res::kAccelControl | fw::res::kAccelAlt;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto table = fw::res::parseAcceleratorTable(std::span(data, size));
    if (!table)
        return 0;
    // Every entry is one 8-byte record of the input, and the input holds nothing else.
    FUZZ_CHECK(!table->empty());
    FUZZ_CHECK(table->size() * kEntrySize == size);
    for (const auto& entry : *table)
        FUZZ_CHECK((entry.flags & ~kKnownFlags) == 0);
    return 0;
}
