#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/resources/resource_ref.h"

namespace fw::res {

struct DialogItem {
    std::uint32_t helpId = 0, exStyle = 0, style = 0;
    std::int16_t x = 0, y = 0, cx = 0, cy = 0;
    std::uint32_t id = 0;
    ResourceRef windowClass;  // ordinal 0x0080 button, 0x0082 static, ...; or a class name such as u"Static"
    ResourceRef text;         // an ordinal names a resource, e.g. the image of a picture control
    std::vector<std::uint8_t> creationData;
};

struct DialogTemplate {
    std::uint32_t helpId = 0, exStyle = 0, style = 0;
    std::int16_t x = 0, y = 0, cx = 0, cy = 0;
    ResourceRef menu, windowClass;
    std::u16string title;
    bool hasFont = false;
    std::uint16_t pointSize = 0, weight = 0;
    std::uint8_t italic = 0, charset = 0;
    std::u16string typeface;
    std::vector<DialogItem> items;
};

// Decodes an extended dialog template (version 1, signature 0xFFFF).
std::optional<DialogTemplate> parseDialogTemplate(std::span<const std::uint8_t> data);

} // namespace fw::res
