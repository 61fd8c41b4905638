// The topic menu as the program carries it: menu 129 of the resource file
// that the build compiled and embedded, decoded and flattened.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

inline constexpr std::uint16_t kTopicMenu = 129;

struct FlatMenuItem {
    int depth = 0;  // 1: on the menu bar
    bool popup = false;
    std::uint16_t flags = 0;
    std::uint16_t command = 0;
    std::u16string label;
};

// The program's compiled resource file, read once.
std::span<const std::uint8_t> programResFile();
// Every item in menu order; empty if the menu is missing or cannot be decoded.
std::vector<FlatMenuItem> compiledTopicMenu();
