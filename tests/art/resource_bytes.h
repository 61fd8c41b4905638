// Reads a committed art file and the little-endian fields inside it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct ResourceBytes {
    std::vector<std::uint8_t> bytes;

    std::uint32_t field(std::size_t offset, int width) const
    {
        std::uint32_t value = 0;
        for (int i = width - 1; i >= 0; --i)
            value = value << 8 | bytes.at(offset + static_cast<std::size_t>(i));
        return value;
    }
    std::uint8_t u8(std::size_t offset) const { return bytes.at(offset); }
};

inline ResourceBytes readResource(const std::string& name)
{
    std::ifstream in(std::string(QUILANE_ART_DIR) + "/" + name, std::ios::binary);
    return {std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
}

struct Field {
    const char* name;
    std::size_t offset;
    int width;
    std::uint32_t expected;
};

inline void expectFields(const ResourceBytes& file, const std::vector<Field>& fields)
{
    for (const Field& f : fields)
        EXPECT_EQ(file.field(f.offset, f.width), f.expected) << f.name;
}

// Offsets shared by both files: the directory, its one entry, the bitmap header.
constexpr std::size_t kEntry = 6;
constexpr std::size_t kImage = 22;
constexpr std::size_t kInfoHeaderSize = 40;
