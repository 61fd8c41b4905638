// The topic menu as transcribed once into tests/fixtures/topic_menu.tsv:
// every popup and entry in menu order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TopicRow {
    int depth = 0;  // 1: on the menu bar
    bool popup = false;
    std::uint16_t flags = 0;
    std::uint16_t command = 0;  // entries only
    std::uint16_t card = 0;     // entries only
    std::u16string label;
    std::vector<std::u16string> path;  // labels of the popups above it, menu bar first

    // "popup > ... > label" with CR and LF spelt \r and \n, for messages.
    std::string where() const;
};

// All rows; throws if the file cannot be read or a row is malformed.
const std::vector<TopicRow>& topicMenuRows();
// Only the entries, in menu order.
std::vector<TopicRow> topicMenuEntries();
