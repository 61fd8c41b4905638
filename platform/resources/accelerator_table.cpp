#include "platform/resources/accelerator_table.h"

#include "platform/resources/byte_reader.h"

namespace fw::res {

namespace {

constexpr std::uint16_t kFlagEnd = 0x80;
constexpr std::uint16_t kKnownFlags = kAccelVirtKey | kAccelNoInvert | kAccelShift | kAccelControl | kAccelAlt;

} // namespace

std::optional<std::vector<Accelerator>> parseAcceleratorTable(std::span<const std::uint8_t> data)
{
    ByteReader reader(data);
    std::vector<Accelerator> table;
    for (;;) {
        const auto flags = reader.u16();
        const auto key = reader.u16();
        const auto command = reader.u16();
        const auto padding = reader.u16();
        if (!flags || !key || !command || !padding)
            return std::nullopt;
        if (*flags & ~(kKnownFlags | kFlagEnd))
            return std::nullopt;
        table.push_back({static_cast<std::uint8_t>(*flags & kKnownFlags), *key, *command});
        if (*flags & kFlagEnd)
            break;
    }
    if (reader.remaining() != 0)
        return std::nullopt;
    return table;
}

} // namespace fw::res
