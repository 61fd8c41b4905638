#pragma once

#include <cstdint>
#include <string>

namespace fw::res {

// A name inside a resource that is either a 16-bit ordinal or a string
// (the "sz_Or_Ord" field of templates). An absent name is an empty string.
struct ResourceRef {
    bool isOrdinal = false;
    std::uint16_t ordinal = 0;
    std::u16string text;

    bool operator==(const ResourceRef&) const = default;
};

} // namespace fw::res
