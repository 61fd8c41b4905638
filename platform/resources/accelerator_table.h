#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace fw::res {

inline constexpr std::uint16_t kTypeAccelerator = 9;

// Flags of an accelerator: the key is a virtual-key code (else a
// character), and the modifier keys it needs held.
inline constexpr std::uint8_t kAccelVirtKey = 0x01, kAccelNoInvert = 0x02, kAccelShift = 0x04,
    kAccelControl = 0x08, kAccelAlt = 0x10;

struct Accelerator {
    std::uint8_t flags = 0;  // the kAccel* bits, without the end mark
    std::uint16_t key = 0;
    std::uint16_t command = 0;

    bool operator==(const Accelerator&) const = default;
};

// Decodes an accelerator table: 8-byte entries (flags, key, command,
// padding), the last one marked 0x80 in its flags. Fails on an empty
// table, on one that ends without the mark, on bytes after it and on
// flags outside the known ones.
std::optional<std::vector<Accelerator>> parseAcceleratorTable(std::span<const std::uint8_t> data);

} // namespace fw::res
