// Finding topics as the user types: by a part of the entry's label, by a
// part of its card's text, or by the pinyin initials of its label
// (余弦定理 as yxdl). Letters match in either case.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win_types.h"

struct Topic {
    std::string path;      // the popups' labels and the entry's, joined by " > "
    std::string label;     // the entry's label
    std::string cardText;  // the plain text of its card; empty when it has none
    fw::WORD command = 0;
};

class TopicSearch {
public:
    explicit TopicSearch(std::vector<Topic> topics);

    // The topics that match `query`, by position: those whose label holds
    // it first, then those whose initials do, then those whose card text
    // does, each group in menu order. Blanks around the query do not count;
    // an empty query matches every topic, in menu order.
    void find(std::string_view query, std::vector<std::size_t>& matches) const;

    const Topic& topic(std::size_t position) const { return m_topics[position]; }
    std::size_t size() const { return m_topics.size(); }

private:
    struct Folded {
        std::string label;
        std::string cardText;
        // Per letter or digit of the label, the initials it may be typed as.
        std::vector<std::string> initials;
    };

    std::vector<Topic> m_topics;
    std::vector<Folded> m_folded;
};

// The initials that a character of a label may be typed as: its pinyin
// initials for a Chinese character the table knows, itself in lower case
// for a letter or digit, and nothing for anything else.
std::string_view pinyinInitials(char32_t character);
