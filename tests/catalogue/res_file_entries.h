// The entries of a compiled resource file as stored, for checks the index
// does not answer (languages, duplicates) and for editing a copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct ResFileEntry {
    bool typeIsOrdinal = false, nameIsOrdinal = false;
    std::uint16_t type = 0, name = 0;  // ordinals; 0 when given as a string
    std::uint16_t language = 0;
    std::size_t nameOffset = 0;  // of the name field, from the start of the file
    std::size_t dataOffset = 0, dataSize = 0;
};

// Empty optional when the file is truncated or malformed.
std::optional<std::vector<ResFileEntry>> listResFileEntries(std::span<const std::uint8_t> file);
