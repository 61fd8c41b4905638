// Reads XeTeX's extended DVI output (written with -no-pdf) into pages of
// placed glyphs, rules and lines.
#pragma once

#include "page.h"

#include <cstdint>
#include <span>
#include <string>

namespace cardraster {

// Throws std::runtime_error on anything it cannot interpret, such as a
// font that is not a native (OpenType/TrueType) font.
Deck readXdv(std::span<const uint8_t> bytes);

Deck readXdvFile(const std::string& path);

} // namespace cardraster
