// Decodes the resources of fixtures/fixture.rc as compiled by the resource
// compiler, so the decoders are checked against real compiler output.
#include <gtest/gtest.h>

#include "platform/resources/accelerator_table.h"
#include "platform/resources/dialog_template.h"
#include "platform/resources/dib.h"
#include "platform/resources/icon_group.h"
#include "platform/resources/menu_template.h"
#include "platform/resources/resource_index.h"
#include "platform/resources/string_table.h"
#include "platform/resources/version_info.h"

#include "fixture_res.h"

namespace fw::res {
namespace {

// Gives each test a newly parsed index over the shared fixture bytes. What the index finds are
// views into those bytes, not copies, so they need no owner in the tests.
class CompiledFixture : public testing::Test {
protected:
    void SetUp() override
    {
        // A fixture that cannot be opened reads as empty, so this names its path instead of
        // leaving a puzzling parse failure. A fatal failure here also keeps the test body from
        // running, which lets the tests dereference the index unchecked.
        ASSERT_FALSE(fixtureResFile().empty()) << QUILANE_FIXTURE_RES;
        index_ = ResourceIndex::parse(fixtureResFile());
        ASSERT_TRUE(index_);
    }

    // Finds a resource for direct use as a decoder's argument. The ASSERT macros need a function
    // returning void, so a missing resource is recorded with EXPECT and an empty span is handed
    // on, leaving the caller's own check of the decoder's result to end the test.
    std::span<const std::uint8_t> resource(std::uint16_t type, std::uint16_t id) const
    {
        const auto data = index_->find(type, id);
        EXPECT_TRUE(data) << "type " << type << " id " << id;
        return data.value_or(std::span<const std::uint8_t>{});
    }

    std::optional<ResourceIndex> index_;
};

TEST_F(CompiledFixture, IndexesNumberedResourcesOnly)
{
    // 3 icon images, 2 groups, 1 cursor image, 2 bitmaps (the named one is
    // left out), 2 dialogs, 1 menu, 1 accelerator table, 1 version record
    // and 3 string blocks.
    EXPECT_EQ(index_->size(), 16u);
    EXPECT_EQ(index_->ids(kTypeBitmap), (std::vector<std::uint16_t>{3, 4}));
    EXPECT_EQ(index_->ids(kTypeIcon), (std::vector<std::uint16_t>{1, 2, 3}));
    EXPECT_EQ(index_->ids(kTypeString), (std::vector<std::uint16_t>{2, 7}));
    EXPECT_TRUE(index_->ids(kTypeVersion + 1).empty());
    EXPECT_FALSE(index_->find(kTypeDialog, 102));
}

TEST_F(CompiledFixture, PrefersTheRequestedLanguageElseTheFirstEntry)
{
    // Block 7 holds string 101 in English (first in the file) and in Chinese.
    struct Case { std::uint16_t language; std::u16string expected; };
    // 0x0411 matches neither entry of the block, so the lookup falls back to the English one,
    // which stands first.
    const Case cases[] = {{kLangChineseSimplified, u"关于 Quilane(&A)..."}, {0x0409, u"About"}, {0x0411, u"About"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const auto block = index_->find(kTypeString, 7, c.language);
        ASSERT_TRUE(block);
        // A block holds 16 consecutive strings, and block 7 covers ids 96 to 111, so string 101
        // sits in slot 5.
        EXPECT_EQ(stringFromBlock(*block, 101 % 16), c.expected);
    }
}

TEST_F(CompiledFixture, LoadsStringsById)
{
    struct Case { std::uint16_t id; std::optional<std::u16string> expected; };
    // The block is id / 16 + 1 and the slot id % 16: 111 is the last slot of block 7, 16 the first
    // of block 2, and 500 would need block 32. String 101 comes back in Chinese although its
    // English entry is first, so the language preference applies here too.
    const Case cases[] = {
        {101, u"关于 Quilane(&A)..."}, {111, u"第二"}, {16, u"Next block"},
        {102, std::nullopt},  // empty slot of an existing block
        {500, std::nullopt},  // no such block
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(loadString(*index_, c.id), c.expected);
    }
}

// Covers the optional parts of a template together: a menu given by number, a font, and items that
// name their class or text either by number or as a string. The items follow the variable-length
// font name, so a wrong length or padding before them would spoil their fields.
TEST_F(CompiledFixture, DecodesDialogWithFontAndMixedItems)
{
    const auto dialog = parseDialogTemplate(resource(kTypeDialog, 100));
    ASSERT_TRUE(dialog);
    // The 0x40 bit in the style announces the font fields checked below; without it the items
    // follow the title directly.
    EXPECT_EQ(dialog->style, 0x80C80040u);
    EXPECT_EQ(dialog->exStyle, 0x00040000u);
    EXPECT_EQ((std::array{dialog->x, dialog->y, dialog->cx, dialog->cy}), (std::array<std::int16_t, 4>{10, 20, 186, 78}));
    EXPECT_EQ(dialog->menu, (ResourceRef{true, 200, {}}));
    EXPECT_EQ(dialog->windowClass, ResourceRef{});
    EXPECT_EQ(dialog->title, u"公式 Quilane");
    EXPECT_TRUE(dialog->hasFont);
    EXPECT_EQ(dialog->pointSize, 14);
    EXPECT_EQ(dialog->weight, 700);
    EXPECT_EQ(dialog->italic, 1);
    EXPECT_EQ(dialog->charset, 0x86);
    EXPECT_EQ(dialog->typeface, u"Microsoft Sans Serif");
    // Fatal, because the items are indexed without further checks.
    ASSERT_EQ(dialog->items.size(), 3u);

    const DialogItem& picture = dialog->items[0];
    EXPECT_EQ(picture.id, 1002u);
    EXPECT_EQ(picture.style, 0x5000020Eu);
    EXPECT_EQ(picture.exStyle, 0x20u);
    EXPECT_EQ((std::array{picture.x, picture.y, picture.cx, picture.cy}), (std::array<std::int16_t, 4>{1, 7, 183, 53}));
    // This class is spelled out as a string, while the button below uses the predefined number
    // 0x0080. The decoder keeps whichever form was stored and does not turn one into the other.
    EXPECT_EQ(picture.windowClass, (ResourceRef{false, 0, u"Static"}));
    // The text of a picture is the number of its image resource, so it arrives as an ordinal and
    // the string part stays empty.
    EXPECT_EQ(picture.text, (ResourceRef{true, 472, {}}));
    EXPECT_TRUE(picture.creationData.empty());

    const DialogItem& link = dialog->items[1];
    EXPECT_EQ(link.id, 470u);
    EXPECT_EQ(link.helpId, 77u);
    EXPECT_EQ(link.text, (ResourceRef{false, 0, u"更多信息..."}));

    const DialogItem& ok = dialog->items[2];
    EXPECT_EQ(ok.id, 1u);
    EXPECT_EQ(ok.windowClass, (ResourceRef{true, 0x0080, {}}));
    EXPECT_EQ(ok.text, (ResourceRef{false, 0, u"确定"}));
    EXPECT_EQ((std::array{ok.x, ok.y, ok.cx, ok.cy}), (std::array<std::int16_t, 4>{113, 41, 50, 14}));
}

// With no font block, the items must be looked for right after the title and its padding.
TEST_F(CompiledFixture, DecodesDialogWithoutFont)
{
    const auto dialog = parseDialogTemplate(resource(kTypeDialog, 101));
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->hasFont);
    EXPECT_EQ(dialog->title, u"A");
    ASSERT_EQ(dialog->items.size(), 1u);
    const DialogItem& label = dialog->items[0];
    // Item ids are 32 bits wide in this template format, so an id of -1 must keep all its bits and
    // not come out as 0xFFFF.
    EXPECT_EQ(label.id, 0xFFFFFFFFu);
    EXPECT_EQ(label.windowClass, (ResourceRef{true, 0x0082, {}}));
    EXPECT_EQ(label.text, ResourceRef{});
    EXPECT_EQ((std::array{label.x, label.y, label.cx, label.cy}), (std::array<std::int16_t, 4>{2, 3, 4, 5}));
}

// Compares two menu trees level by level. A difference in size ends only the current level, before
// its items could be indexed out of range, and the caller goes on with the next item. The traces
// nest with the recursion, so a failure deep down lists the items that lead to it.
void expectSameMenu(const std::vector<MenuItem>& actual, const std::vector<MenuItem>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "item " << i << " id " << expected[i].id);
        EXPECT_EQ(actual[i].flags, expected[i].flags);
        EXPECT_EQ(actual[i].id, expected[i].id);
        EXPECT_EQ(actual[i].text, expected[i].text);
        expectSameMenu(actual[i].children, expected[i].children);
    }
}

TEST_F(CompiledFixture, DecodesNestedMenu)
{
    const auto menu = parseMenuTemplate(resource(kTypeMenu, 200));
    ASSERT_TRUE(menu);
    // Flags are expected as stored: 0x10 marks a popup and 0x80 the last item of its level, so
    // each list here ends with an 0x80 item. A popup has no id in the template and is expected to
    // report 0.
    const std::vector<MenuItem> expected{
        {0x10, 0, u"文件", {
            {0x00, 32778, u"打开", {}},
            {0x10, 0, u"最近", {{0x00, 32779, u"甲", {}}, {0x80, 32780, u"乙", {}}}},
            {0x80, 32781, u"退出", {}}}},
        {0x10, 0, u"帮助", {{0x80, 32782, u"关于", {}}}},
        {0x80, 32783, u"直接", {}},
    };
    expectSameMenu(*menu, expected);
    EXPECT_TRUE((*menu)[0].isPopup());
    EXPECT_FALSE((*menu)[2].isPopup());
}

TEST_F(CompiledFixture, DecodesAcceleratorTable)
{
    const auto table = parseAcceleratorTable(resource(kTypeAccelerator, 300));
    ASSERT_TRUE(table);
    const std::vector<Accelerator> expected{
        {kAccelVirtKey | kAccelControl, 'F', 40001},
        {kAccelVirtKey | kAccelShift | kAccelAlt | kAccelNoInvert, 0x74, 40002},
        {0, 'a', 40003},
        {0, 3, 40004},  // "^C" is the control character
    };
    EXPECT_EQ(*table, expected);
}

TEST_F(CompiledFixture, DecodesVersionRecord)
{
    const auto info = parseVersionInfo(resource(kTypeVersion, 1));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->signature, 0xFEEF04BDu);
    EXPECT_EQ(info->fileVersionMS, 0x00010002u);
    EXPECT_EQ(info->fileVersionLS, 0x00030004u);
    EXPECT_EQ(info->productVersionMS, 0x00050006u);
    EXPECT_EQ(info->productVersionLS, 0x00070008u);
    EXPECT_EQ(info->fileFlagsMask, 0x3Fu);
    EXPECT_EQ(info->fileFlags, 1u);
    EXPECT_EQ(info->fileOS, 0x40004u);
    EXPECT_EQ(info->fileType, 1u);
    EXPECT_EQ(info->fileSubtype, 0u);
    ASSERT_EQ(info->stringTables.size(), 2u);
    EXPECT_EQ(info->stringTables[0].key, u"080404B0");
    using Values = std::vector<std::pair<std::u16string, std::u16string>>;
    // Pairs are compared in file order, and the empty comment has to stay as a pair of its own.
    EXPECT_EQ(info->stringTables[0].values,
              (Values{{u"CompanyName", u"Quilane 开发者"}, {u"FileVersion", u"1.2.3.4"}, {u"Comments", u""}}));
    EXPECT_EQ(info->stringTables[1].key, u"040904B0");
    EXPECT_EQ(info->stringTables[1].values, (Values{{u"ProductName", u"Quilane"}}));
    // The language is in the low word and the code page in the high one, so 0x04B00804 matches the
    // table key 080404B0. The second value has code page 0x04E4 where the second table's key says
    // 04B0, so translations must be read on their own and not derived from the keys.
    EXPECT_EQ(info->translations, (std::vector<std::uint32_t>{0x04B00804, 0x04E40409}));
}

TEST_F(CompiledFixture, DecodesBitmapsBottomUp)
{
    const auto colours = decodePackedDib(resource(kTypeBitmap, 3));
    ASSERT_TRUE(colours);
    ASSERT_EQ(colours->width, 5);
    ASSERT_EQ(colours->height, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            // Green grows with y and blue with x, so swapped rows, columns or channels would show.
            // At x = 4, y = 2 the red is 55, green 200 and blue 200, giving 0xFF37C8C8. Five
            // pixels of 3 bytes also leave one padding byte per row to skip.
            const std::uint32_t expected = 0xFF000000u | std::uint32_t(255 - x * 50) << 16 | std::uint32_t(y * 100) << 8
                | std::uint32_t(x * 50);
            EXPECT_EQ(colours->argb[y * 5 + x], expected) << x << "," << y;
        }
    }

    const auto mono = decodePackedDib(resource(kTypeBitmap, 4));
    ASSERT_TRUE(mono);
    ASSERT_EQ(mono->width, 10);
    ASSERT_EQ(mono->height, 2);
    std::vector<std::uint32_t> expected(20, 0xFFFFFFFF);
    // The black pixels are the top left and the bottom right, 1 * 10 + 9 = 19. Rows in the wrong
    // order would put them at 10 and 9 instead.
    expected[0] = expected[19] = 0xFF000000;
    EXPECT_EQ(mono->argb, expected);
}

TEST_F(CompiledFixture, DecodesIconGroupAndItsImages)
{
    const auto group = parseIconGroup(resource(kTypeGroupIcon, 1));
    ASSERT_TRUE(group);
    ASSERT_EQ(group->size(), 3u);
    const int sizes[] = {16, 32, 48};
    const int depths[] = {4, 32, 32};
    for (std::size_t i = 0; i < 3; ++i) {
        const GroupEntry& entry = (*group)[i];
        SCOPED_TRACE(entry.id);
        EXPECT_EQ(entry.width, sizes[i]);
        EXPECT_EQ(entry.height, sizes[i]);
        EXPECT_EQ(entry.planes, 1);
        EXPECT_EQ(entry.bitCount, depths[i]);
        // The size stated in the group must be that of the image resource it points to.
        EXPECT_EQ(entry.bytes, resource(kTypeIcon, entry.id).size());
    }
    EXPECT_EQ(bestEntry(*group, 32)->id, (*group)[1].id);

    // 4 bits: colour index x / 4 + 4 * (y / 4); the mask hides the top row and the last pixel.
    const auto small = decodeIconImage(resource(kTypeIcon, (*group)[0].id));
    ASSERT_TRUE(small);
    ASSERT_FALSE(small->isPng);
    ASSERT_EQ(small->image.width, 16);
    ASSERT_EQ(small->image.height, 16);
    // Pixels are stored row by row from the top, whatever the order in the resource.
    const auto at16 = [&](int x, int y) { return small->image.argb[y * 16 + x]; };
    // Only the alpha is compared for a masked pixel, so its colour is left open.
    EXPECT_EQ(at16(0, 0) >> 24, 0u);
    EXPECT_EQ(at16(0, 1), 0xFF00FF00u);   // index 0
    // 5 / 4 + 4 * (9 / 4) = 1 + 8 = 9.
    EXPECT_EQ(at16(5, 9), 0xFF486F90u);   // index 9
    EXPECT_EQ(at16(14, 15), 0xFF780FF0u); // index 15
    EXPECT_EQ(at16(15, 15) >> 24, 0u);

    // 32 bits: the alpha channel wins over an all-opaque mask.
    const auto large = decodeIconImage(resource(kTypeIcon, (*group)[1].id));
    ASSERT_TRUE(large);
    ASSERT_EQ(large->image.width, 32);
    ASSERT_EQ(large->image.height, 32);
    const auto at32 = [&](int x, int y) { return large->image.argb[y * 32 + x]; };
    // Red is x * 8, green y * 8 and blue a constant 0x40, so x = 31 gives 0xF8. The last of these
    // three pixels has alpha 0 and still keeps its green and blue.
    EXPECT_EQ(at32(31, 0), 0xFFF80040u);
    EXPECT_EQ(at32(10, 10), 0xFF505040u);
    EXPECT_EQ(at32(0, 31), 0x0000F840u);

    const auto png = decodeIconImage(resource(kTypeIcon, (*group)[2].id));
    ASSERT_TRUE(png);
    EXPECT_TRUE(png->isPng);
    EXPECT_EQ(png->png.size(), (*group)[2].bytes);
    // The PNG is handed back undecoded as a view of the resource, so even the address must match.
    // It stays usable only as long as the file's bytes do.
    EXPECT_EQ(png->png.data(), resource(kTypeIcon, (*group)[2].id).data());
}

TEST_F(CompiledFixture, DecodesCursorGroupAndImage)
{
    const auto group = parseCursorGroup(resource(kTypeGroupCursor, 2));
    ASSERT_TRUE(group);
    ASSERT_EQ(group->size(), 1u);
    const GroupEntry& entry = group->front();
    EXPECT_EQ(entry.width, 32);
    EXPECT_EQ(entry.height, 32);
    EXPECT_EQ(entry.bitCount, 1);
    EXPECT_EQ(entry.bytes, resource(kTypeCursor, entry.id).size());

    // A white triangle with a black outline and its tip at the hot spot.
    const auto cursor = decodeCursorImage(resource(kTypeCursor, entry.id));
    ASSERT_TRUE(cursor);
    // The hot spot is stored ahead of the image in the cursor resource, so these two values also
    // show that the image was read from the right offset.
    EXPECT_EQ(cursor->hotX, 5);
    EXPECT_EQ(cursor->hotY, 3);
    ASSERT_EQ(cursor->image.width, 32);
    ASSERT_EQ(cursor->image.height, 32);
    const auto at = [&](int x, int y) { return cursor->image.argb[y * 32 + x]; };
    // The tip is the pixel at the hot spot itself; the last two checks lie outside the outline and
    // must be transparent.
    EXPECT_EQ(at(5, 3), 0xFF000000u);
    EXPECT_EQ(at(6, 5), 0xFFFFFFFFu);
    EXPECT_EQ(at(20, 20), 0xFF000000u);
    EXPECT_EQ(at(0, 0) >> 24, 0u);
    EXPECT_EQ(at(25, 20) >> 24, 0u);
}

} // namespace
} // namespace fw::res
