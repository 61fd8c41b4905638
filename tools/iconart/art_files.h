// The icon and cursor files that the generator writes into res/.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ArtFile {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

std::vector<ArtFile> generateArtFiles();
