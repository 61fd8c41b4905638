// Entries named by hand, among them those easy to confuse or to get wrong:
// each is where it belongs in the program's menu with its command and
// card, and reaches its card both as a command and through the menu widgets.
#include <QCoreApplication>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "compiled_menu.h"
#include "display_harness.h"
#include "menu_navigation.h"
#include "support/test_access.h"
#include "shown_card.h"

using namespace fw;
using testing_support::runModal;

namespace {

struct NamedEntry {
    WORD command;
    int card;
    std::u16string path;  // popups from the menu bar down, then the label, joined by " > "
};

// Written down from the catalogue's requirements, not from the table the
// build reads: the first and last entries, the deepest, identifiers out of
// order, labels shared with other entries or popups, labels with blanks at
// an end, an en dash, full-width marks or line breaks. Entries that share
// a label stand together, so that reaching the wrong one shows at once.
const NamedEntry kNamedEntries[] = {
    {32810, 432, u"小学数学公式 > 单位换算 > 距离换算"},
    {33234, 442, u"小学数学公式 > 运算规则 > 乘法"},
    {32816, 461, u"小学数学公式 > 植树问题 > 非封闭线路植树 > 两端都种树"},
    {32801, 469, u"小学数学公式 > 利润与折扣问题"},
    {32872, 427, u"初中数学公式 > 三角形 > 正弦定理"},
    {32915, 164, u"高中数学公式 > 三角 > 正弦定理"},
    {32873, 428, u"初中数学公式 > 三角形 > 余弦定理"},
    {32916, 165, u"高中数学公式 > 三角 > 余弦定理"},
    {33226, 420, u"初中数学公式 > 比例 > 基本性质"},
    {32885, 132, u"高中数学公式 > 集合 > 基本性质"},
    {33233, 426, u"初中数学公式 > 数列"},
    {32925, 161, u"高中数学公式 > 三角 > 两倍公式"},
    {32933, 180, u"高中数学公式 > 平面向量 > 三角形五“心”的充要条件"},
    {32994, 244, u"高中数学公式 > 概率与统计 > 排列数公式 "},
    {33010, 260, u"高中数学公式 > 概率与统计 > 方差"},
    {33213, 407, u"大学数学公式 > 概率论与数理统计 > 随机变量的数字特征 > 方差"},
    {32982, 232, u"高中数学公式 > 立体几何 > 点到直线距离"},
    {32949, 197, u"高中数学公式 > 平面几何 > 直线 > 点到直线距离"},
    {32989, 239, u"高中数学公式 > 立体几何 > 欧拉定理(欧拉公式)"},
    {32970, 220, u"高中数学公式 > 平面几何 > 切线方程 > 双曲线的切线方程 > 双曲线的切线方程2"},
    {32964, 214, u"高中数学公式 > 平面几何 > 圆锥曲线 > 圆锥曲线对称问题"},
    {33101, 325, u"大学数学公式 > 高等数学 > 级数 > 幂级数 > 函数展开成幂级数 > 泰勒级数"},
    {33102, 326, u"大学数学公式 > 高等数学 > 级数 > 幂级数 > 函数展开成幂级数 > 麦克劳林公式"},
    {33089, 317, u"大学数学公式 > 高等数学 > 斯托克斯公式（曲线积分与曲面积分的关系） > 旋度"},
    {33024, 273, u"大学数学公式 > 高等数学 > 杂项 > 莱布尼兹（Leibniz）公式"},
    {33164, 365, u"大学数学公式 > 线性代数 > 行列式 > 行列式性质 > 性质1"},
    {33190, 380, u"大学数学公式 > 线性代数 > 特征值特征向量 > 特征值的性质 > 性质1"},
    {33141, 345, u"大学数学公式 > 线性代数 > 行列式 > 代数余子式 > 代数余子式"},
    {33156, 357, u"大学数学公式 > 线性代数 > 矩阵 > 矩阵的运算 > 矩\r\n阵\r\n乘\r\n法\r\n"},
    {33189, 177, u"大学数学公式 > 线性代数 > 特征值特征向量 > 特征值"},
    {33181, 375, u"大学数学公式 > 线性代数 > 线性方程组的解 > 解的性质 >  AX=0的解的性质"},
    {33182, 376, u"大学数学公式 > 线性代数 > 线性方程组的解 > 解的性质 > AX=的解的性质"},
    {32778, 387, u"大学数学公式 > 概率论与数理统计 > 随机事件及其概率"},
    {33197, 388, u"大学数学公式 > 概率论与数理统计 > 条件概率 > 条件概率"},
    {33201, 394, u"大学数学公式 > 概率论与数理统计 > 离散型随机变量 > 0 – 1 分布"},
    {33217, 410, u"大学数学公式 > 概率论与数理统计 > 随机变量的数字特征 > 相关系数"},
};

// The popups above the entry, and its label.
std::pair<std::vector<std::u16string>, std::u16string> splitPath(const std::u16string& path)
{
    std::vector<std::u16string> labels;
    const std::u16string separator = u" > ";
    std::size_t start = 0;
    for (std::size_t at; (at = path.find(separator, start)) != std::u16string::npos; start = at + separator.size())
        labels.push_back(path.substr(start, at - start));
    return {labels, path.substr(start)};
}

std::string named(const NamedEntry& e)
{
    return commandName(e.command, e.card) + " " + QString::fromStdU16String(e.path).toStdString();
}

using NamedEntries = StandInDisplay;

// The program's menu holds each named entry once, at its path, with its
// command, and the program's command table gives it its card.
TEST_F(NamedEntries, AreInTheProgramsMenuWithTheirCommandsAndCards)
{
    const auto entries = compiledMenuEntries();
    for (const NamedEntry& e : kNamedEntries) {
        const auto [popups, label] = splitPath(e.path);
        std::vector<const MenuEntry*> found;
        for (const MenuEntry& m : entries)
            if (m.item.path == popups && m.item.label == label)
                found.push_back(&m);
        ASSERT_EQ(found.size(), 1u) << named(e) << ": not once in the compiled menu";
        EXPECT_EQ(found[0]->item.command, e.command) << named(e);
        EXPECT_EQ(found[0]->card, e.card) << named(e);
    }
}

TEST_F(NamedEntries, ShowTheirOwnCardsAsCommands)
{
    CQuilane10Dlg dlg;
    runModal(dlg, [&](CDialog& d) {
        for (const NamedEntry& e : kNamedEntries) {
            choose(d, e.command);
            EXPECT_EQ(readStandInNumber(grabPicture(pictureOf(d))), e.card) << named(e);
        }
    });
}

TEST_F(NamedEntries, ShowTheirOwnCardsThroughTheMenus)
{
    CQuilane10Dlg dlg;
    runModal(dlg, [&](CDialog& d) {
        QMenuBar* bar = test::menuBarOf(d.m_hWnd);
        ASSERT_NE(bar, nullptr);
        for (const NamedEntry& e : kNamedEntries) {
            const auto [popups, label] = splitPath(e.path);
            std::string failure;
            QAction* action = openEntry(bar, popups, label, failure);
            ASSERT_NE(action, nullptr) << named(e) << ": " << failure;
            action->trigger();
            testing_support::processEvents();
            EXPECT_EQ(readStandInNumber(grabPicture(pictureOf(d))), e.card) << named(e);
        }
    });
}

}  // namespace
