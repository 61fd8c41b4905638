// String-table blocks, where every label and caption of the program comes from.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/resources/string_table.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

constexpr unsigned kStringsPerBlock = 16;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> block(data, size);
    std::size_t textBytes = 0;
    for (unsigned slot = 0; slot < kStringsPerBlock; ++slot) {
        if (const auto text = fw::res::stringFromBlock(block, slot)) {
            FUZZ_CHECK(!text->empty());
            textBytes += text->size() * 2;
        }
    }
    // Every slot has a 16-bit length in front of its characters.
    FUZZ_CHECK(textBytes + kStringsPerBlock * 2 <= size || textBytes == 0);
    FUZZ_CHECK(!fw::res::stringFromBlock(block, kStringsPerBlock));
    return 0;
}
