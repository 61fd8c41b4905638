// Version resources: the fixed file information, string tables and translations.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/resources/version_info.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

constexpr std::uint32_t kFixedInfoSignature = 0xFEEF04BD;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto info = fw::res::parseVersionInfo(std::span(data, size));
    if (!info)
        return 0;
    FUZZ_CHECK(info->signature == kFixedInfoSignature);
    // Each translation takes 4 bytes and each character 2 of the data; nothing is made up.
    std::size_t bytes = info->translations.size() * 4;
    for (const auto& table : info->stringTables) {
        bytes += table.key.size() * 2;
        for (const auto& [key, value] : table.values)
            bytes += (key.size() + value.size()) * 2;
    }
    FUZZ_CHECK(bytes <= size);
    return 0;
}
