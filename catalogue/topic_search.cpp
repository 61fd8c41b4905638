#include "catalogue/topic_search.h"

#include <algorithm>
#include <iterator>

#include "platform/utf8.h"

namespace {

struct CharacterInitials {
    char32_t character;
    const char* initials;
};

constexpr CharacterInitials kPinyinInitials[] = {
#include "catalogue/pinyin_initials.inc"
};

constexpr std::string_view kAlphanumerics = "0123456789abcdefghijklmnopqrstuvwxyz";

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string folded(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lowerAscii);
    return out;
}

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Whether the query's characters are, one after another, among the
// initials of consecutive characters somewhere in the label.
bool initialsHold(const std::vector<std::string>& initials, std::string_view query)
{
    if (query.size() > initials.size())
        return false;
    for (std::size_t start = 0; start + query.size() <= initials.size(); ++start) {
        std::size_t k = 0;
        while (k < query.size() && initials[start + k].find(query[k]) != std::string::npos)
            ++k;
        if (k == query.size())
            return true;
    }
    return false;
}

bool typedInitials(std::string_view query)
{
    return std::all_of(query.begin(), query.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

}  // namespace

std::string_view pinyinInitials(char32_t character)
{
    if (character < 0x80) {
        const char c = lowerAscii(static_cast<char>(character));
        const auto at = kAlphanumerics.find(c);
        return at != std::string_view::npos ? kAlphanumerics.substr(at, 1) : std::string_view();
    }
    const auto* end = std::end(kPinyinInitials);
    const auto* found = std::lower_bound(std::begin(kPinyinInitials), end, character,
                                         [](const CharacterInitials& row, char32_t c) { return row.character < c; });
    return found != end && found->character == character ? std::string_view(found->initials) : std::string_view();
}

TopicSearch::TopicSearch(std::vector<Topic> topics) : m_topics(std::move(topics))
{
    m_folded.reserve(m_topics.size());
    for (const Topic& topic : m_topics) {
        Folded f{folded(topic.label), folded(topic.cardText), {}};
        for (char32_t c : fw::toUtf32(topic.label))
            if (const std::string_view initials = pinyinInitials(c); !initials.empty())
                f.initials.emplace_back(initials);
        m_folded.push_back(std::move(f));
    }
}

void TopicSearch::find(std::string_view query, std::vector<std::size_t>& matches) const
{
    matches.clear();
    const std::string q = folded(trimmed(query));
    if (q.empty()) {
        for (std::size_t i = 0; i < m_topics.size(); ++i)
            matches.push_back(i);
        return;
    }
    const bool byInitials = typedInitials(q);
    // 0: in the label, 1: in the initials, 2: in the card text only.
    auto rank = [&](const Folded& f) {
        if (f.label.find(q) != std::string::npos)
            return 0;
        if (byInitials && initialsHold(f.initials, q))
            return 1;
        if (f.cardText.find(q) != std::string::npos)
            return 2;
        return 3;
    };
    std::vector<std::size_t> later[2];
    for (std::size_t i = 0; i < m_folded.size(); ++i) {
        const int r = rank(m_folded[i]);
        if (r == 0)
            matches.push_back(i);
        else if (r < 3)
            later[r - 1].push_back(i);
    }
    for (const auto& group : later)
        matches.insert(matches.end(), group.begin(), group.end());
}
