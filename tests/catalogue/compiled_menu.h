// The topic menu as the program carries it: menu 129 of the resource file
// that the build compiled and embedded, decoded and flattened, and its
// entries with the cards that the program's command table gives them.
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
    std::vector<std::u16string> path;  // labels of the popups above it, menu bar first

    // "popup > ... > label" with CR and LF spelt \r and \n, for messages.
    std::string where() const;
};

// The program's compiled resource file, read once.
std::span<const std::uint8_t> programResFile();
// Every item in menu order; empty if the menu is missing or cannot be decoded.
std::vector<FlatMenuItem> compiledTopicMenu();

struct MenuEntry {
    FlatMenuItem item;
    std::uint16_t card = 0;  // 0: the command table has no row for it
};
// The compiled menu's entries in menu order, each with its row's card.
std::vector<MenuEntry> compiledMenuEntries();
