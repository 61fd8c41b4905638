// The index reads entries as lookups need them: it must answer exactly as
// an index that read the whole file, in any order of lookups, and a
// malformed tail must cost only the entries from there on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/resources/resource_index.h"

#include "fixture_res.h"

namespace fw::res {
namespace {

struct Lookup {
    std::uint16_t type, id, language;
};

// Every numbered resource of the fixture in both of its languages, and some
// that are not there.
std::vector<Lookup> lookups(const ResourceIndex& full)
{
    std::vector<Lookup> result;
    for (std::uint16_t type = 1; type <= kTypeVersion + 1; ++type) {
        auto ids = full.ids(type);
        ids.push_back(999);
        for (std::uint16_t id : ids)
            for (std::uint16_t language : {kLangChineseSimplified, std::uint16_t{0x0409}})
                result.push_back({type, id, language});
    }
    return result;
}

TEST(LazyIndex, AnswersAsTheWholeFileDoesInAnyOrder)
{
    const auto full = ResourceIndex::parse(fixtureResFile());
    ASSERT_TRUE(full);
    std::vector<Lookup> all = lookups(*full);
    ASSERT_GT(all.size(), 20u);

    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "last entries first" : "in file order");
        if (reversed)
            std::reverse(all.begin(), all.end());
        const auto lazy = ResourceIndex::open(fixtureResFile());
        ASSERT_TRUE(lazy);
        for (const Lookup& l : all) {
            SCOPED_TRACE(testing::Message() << "type " << l.type << " id " << l.id << " language " << l.language);
            const auto expected = full->find(l.type, l.id, l.language);
            const auto found = lazy->find(l.type, l.id, l.language);
            ASSERT_EQ(found.has_value(), expected.has_value());
            if (found) {
                EXPECT_EQ(found->data(), expected->data());
                EXPECT_EQ(found->size(), expected->size());
            }
        }
        EXPECT_EQ(lazy->size(), full->size());
    }
}

TEST(LazyIndex, AMalformedTailEndsTheFileThere)
{
    const auto& file = fixtureResFile();
    const auto full = ResourceIndex::parse(file);
    ASSERT_TRUE(full);
    // An entry whose stated header size is not the one it has.
    std::vector<std::uint8_t> damaged(file);
    damaged.resize((damaged.size() + 3) / 4 * 4, 0);
    for (std::uint8_t byte : {0, 0, 0, 0, 0xFF, 0, 0, 0})
        damaged.push_back(byte);

    EXPECT_FALSE(ResourceIndex::parse(damaged));
    const auto lazy = ResourceIndex::open(damaged);
    ASSERT_TRUE(lazy);
    for (const Lookup& l : lookups(*full)) {
        SCOPED_TRACE(testing::Message() << "type " << l.type << " id " << l.id);
        EXPECT_EQ(lazy->find(l.type, l.id, l.language).has_value(), full->find(l.type, l.id, l.language).has_value());
    }
    EXPECT_EQ(lazy->size(), full->size());
}

TEST(LazyIndex, RefusesWhatDoesNotOpenLikeAResFile)
{
    const std::vector<std::uint8_t> notRes(64, 0xAB);
    EXPECT_FALSE(ResourceIndex::open(notRes));
    EXPECT_FALSE(ResourceIndex::open({}));
    // A default index holds nothing.
    EXPECT_FALSE(ResourceIndex{}.find(kTypeBitmap, 1));
    EXPECT_EQ(ResourceIndex{}.size(), 0u);
}

}  // namespace
}  // namespace fw::res
