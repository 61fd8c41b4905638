/*
 * Reads the fixture into a static vector that callers share, so views into it stay valid across
 * tests, and a file that cannot be opened gives an empty vector.
 */
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

// The compiled fixtures/fixture.rc, read once.
inline const std::vector<std::uint8_t>& fixtureResFile()
{
    static const std::vector<std::uint8_t> bytes = [] {
        std::ifstream file(QUILANE_FIXTURE_RES, std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }();
    return bytes;
}
