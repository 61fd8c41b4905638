// Finding topics by a part of the label, the card text or the label's pinyin
// initials: a small hand-made catalogue for the rules, the program's own
// menu and card texts for what a user meets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/topic_search.h"

namespace {

std::vector<Topic> smallCatalogue()
{
    return {
        {"初中数学公式 > 三角形 > 余弦定理", "余弦定理", "a² = b² + c² − 2bc cos A", 1},
        {"高中数学公式 > 三角 > 正弦定理", "正弦定理", "a/sin A = b/sin B", 2},
        {"大学数学公式 > 线性代数 > 行列式一般公式", "行列式一般公式", "", 3},
        {"高中数学公式 > 立体几何 > 平行与垂直", "平行与垂直", "", 4},
        {"小学数学公式 > 图像计算 > 长方形", "长方形", "S = ab", 5},
        {"高中数学公式 > 函数 > 奇偶性", "奇偶性", "f(−x) = −f(x)", 6},
        {"大学数学公式 > 线性代数 >  AX=0的解的性质", " AX=0的解的性质", "", 7},
        {"高中数学公式 > 三角 > 余弦定理", "余弦定理", "a² = b² + c² − 2bc cos A", 8},
    };
}

std::vector<fw::WORD> commandsFound(const TopicSearch& search, const std::string& query)
{
    std::vector<std::size_t> matches;
    search.find(query, matches);
    std::vector<fw::WORD> commands;
    for (std::size_t position : matches)
        commands.push_back(search.topic(position).command);
    return commands;
}

TEST(TopicSearch, FindsByLabelInitialsAndCardText)
{
    const TopicSearch search(smallCatalogue());
    struct Case {
        const char* query;
        std::vector<fw::WORD> expected;
    } const cases[] = {
        {"余弦", {1, 8}},
        {"定理", {1, 2, 8}},
        {"yxdl", {1, 8}},
        {"YXDL", {1, 8}},
        {"  yxdl ", {1, 8}},
        {"xdl", {1, 2, 8}},         // initials anywhere in the label
        {"hlsybgs", {3}},           // 行 of 行列式 read háng
        {"pxycz", {4}},             // and xíng in 平行
        {"cfx", {5}},               // 长 read cháng
        {"jox", {6}},               // 奇 read jī
        {"ax0djdxz", {7}},          // letters and digits stand for themselves
        {"ax=0", {7}},
        {"sin", {2}},               // card text, in either case
        {"SIN", {2}},
        {"AB", {5}},
        {"cos a", {1, 8}},
        {"yx dl", {}},              // a blank is not an initial
        {"余弦定理 ", {1, 8}},
        {"三角形", {}},             // popups are not searched, only entries
        {"qwerty", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(commandsFound(search, c.query), c.expected) << "query \"" << c.query << "\"";
}

TEST(TopicSearch, RanksLabelThenInitialsThenCardText)
{
    const TopicSearch search({
        {"甲", "面积", "", 1},
        {"乙", "其它", "面积 ab", 2},
        {"丙", "公式mj", "", 3},
        {"丁", "幂级", "", 4},
        {"戊", "mj", "", 5},
    });
    // "mj": 5 and 3 by label, 1 and 4 by initials; none by card text.
    EXPECT_EQ(commandsFound(search, "mj"), (std::vector<fw::WORD>{3, 5, 1, 4}));
    // "面积": 1 by label, 2 by card text only.
    EXPECT_EQ(commandsFound(search, "面积"), (std::vector<fw::WORD>{1, 2}));
}

TEST(TopicSearch, EmptyQueryListsEveryTopicInMenuOrder)
{
    const TopicSearch search(smallCatalogue());
    const std::vector<fw::WORD> all{1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(commandsFound(search, ""), all);
    EXPECT_EQ(commandsFound(search, "   "), all);
}

TEST(PinyinInitials, ReadsCharactersLettersAndDigits)
{
    EXPECT_EQ(pinyinInitials(U'余'), "y");
    EXPECT_EQ(pinyinInitials(U'重'), "zc");
    EXPECT_EQ(pinyinInitials(U'A'), "a");
    EXPECT_EQ(pinyinInitials(U'7'), "7");
    EXPECT_EQ(pinyinInitials(U'='), "");
    EXPECT_EQ(pinyinInitials(U'（'), "");
    EXPECT_EQ(pinyinInitials(U'猫'), "");  // in no label
}

} // namespace
