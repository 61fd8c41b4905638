#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace fw::res {

struct MenuItem {
    std::uint16_t flags = 0;
    std::uint16_t id = 0;  // command identifier; 0 for a popup
    std::u16string text;
    std::vector<MenuItem> children;

    bool isPopup() const { return flags & 0x10; }
};

// Decodes a standard (version 0) menu template into the menu bar's items.
std::optional<std::vector<MenuItem>> parseMenuTemplate(std::span<const std::uint8_t> data);

} // namespace fw::res
