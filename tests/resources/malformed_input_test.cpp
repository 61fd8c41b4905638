// Damaged resources must be refused, never read past their end. Each table
// starts from a valid sample (checked to decode) and breaks one thing.
#include <algorithm>
#include <functional>
#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "platform/resources/accelerator_table.h"
#include "platform/resources/dialog_template.h"
#include "platform/resources/dib.h"
#include "platform/resources/icon_group.h"
#include "platform/resources/menu_template.h"
#include "platform/resources/resource_index.h"
#include "platform/resources/string_table.h"
#include "platform/resources/version_info.h"

#include "dib_builder.h"
#include "fixture_res.h"

namespace fw::res {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Decoder = std::function<bool(std::span<const std::uint8_t>)>;

struct Case {
    const char* name;
    Bytes data;
};

// Requires the sample to decode before trying its damaged variants. Without that, a decoder that
// refused everything, or a mistake in the sample's builder, would make each refusal below pass for
// the wrong reason.
void expectValidThenRefused(const Decoder& decodes, const Bytes& valid, const std::vector<Case>& broken)
{
    ASSERT_TRUE(decodes(valid)) << "the valid sample";
    for (const Case& c : broken) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(decodes(c.data));
    }
}

// Joins the parts with no padding between them, so each part must already have the length that the
// format needs.
Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// --- Truncation of real compiler output ---

TEST(Truncation, EveryProperPrefixOfAResourceIsRefused)
{
    const auto index = ResourceIndex::parse(fixtureResFile());
    ASSERT_TRUE(index);
    struct Sample { const char* name; std::uint16_t type, id; Decoder decodes; };
    const Sample samples[] = {
        {"dialog with font", kTypeDialog, 100, [](auto d) { return parseDialogTemplate(d).has_value(); }},
        {"dialog without font", kTypeDialog, 101, [](auto d) { return parseDialogTemplate(d).has_value(); }},
        {"menu", kTypeMenu, 200, [](auto d) { return parseMenuTemplate(d).has_value(); }},
        {"accelerators", kTypeAccelerator, 300, [](auto d) { return parseAcceleratorTable(d).has_value(); }},
        {"version", kTypeVersion, 1, [](auto d) { return parseVersionInfo(d).has_value(); }},
        {"string block", kTypeString, 7, [](auto d) { return stringFromBlock(d, 5).has_value(); }},
        {"icon group", kTypeGroupIcon, 1, [](auto d) { return parseIconGroup(d).has_value(); }},
        {"cursor group", kTypeGroupCursor, 2, [](auto d) { return parseCursorGroup(d).has_value(); }},
        {"4-bit icon", kTypeIcon, 1, [](auto d) { return decodeIconImage(d).has_value(); }},
        {"32-bit icon", kTypeIcon, 2, [](auto d) { return decodeIconImage(d).has_value(); }},
        {"cursor", kTypeCursor, 4, [](auto d) { return decodeCursorImage(d).has_value(); }},
        {"24-bit bitmap", kTypeBitmap, 3, [](auto d) { return decodePackedDib(d).has_value(); }},
        {"1-bit bitmap", kTypeBitmap, 4, [](auto d) { return decodePackedDib(d).has_value(); }},
    };
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.name);
        const auto data = index->find(sample.type, sample.id);
        ASSERT_TRUE(data);
        ASSERT_TRUE(sample.decodes(*data));
        for (std::size_t length = 0; length < data->size(); ++length)
            ASSERT_FALSE(sample.decodes(data->first(length))) << "prefix of " << length << " bytes";
    }
}

// Collects where each numbered entry begins and ends, then cuts the file at each offset inside
// those entries. Entries with a text name are not collected, because the index leaves them out.
TEST(Truncation, ResFileCutInsideAnEntryIsRefused)
{
    const std::span<const std::uint8_t> file = fixtureResFile();
    const auto full = ResourceIndex::parse(file);
    ASSERT_TRUE(full);
    // Every numbered entry has a 32-byte header before its data.
    std::set<std::pair<std::size_t, std::size_t>> entries;  // header start, data end
    for (std::uint16_t type = 1; type <= kTypeVersion; ++type) {
        for (std::uint16_t id : full->ids(type)) {
            // The id list does not tell languages apart, so both are asked for. A resource with
            // one language is returned for either request, and the set drops the repeat.
            for (std::uint16_t language : {kLangChineseSimplified, std::uint16_t{0x0409}}) {
                const auto data = full->find(type, id, language);
                // Found data points into the file's own bytes, so the difference of the pointers
                // is its offset.
                const std::size_t start = std::size_t(data->data() - file.data());
                entries.emplace(start - 32, start + data->size());
            }
        }
    }
    for (const auto& [headerStart, dataEnd] : entries) {
        // Begins one byte into the header, because a cut exactly at its start leaves only whole
        // entries.
        for (std::size_t cut = headerStart + 1; cut < dataEnd; ++cut)
            ASSERT_FALSE(ResourceIndex::parse(file.first(cut))) << "cut at " << cut;
        // A cut right after an entry leaves a shorter, valid file.
        const auto upToHere = ResourceIndex::parse(file.first(dataEnd));
        // The cut falls before any padding that follows the data, so the last entry must be
        // accepted without it.
        ASSERT_TRUE(upToHere) << "cut after the entry ending at " << dataEnd;
        // Counts the entries that end at or before the cut, which is what the shorter file's index
        // must hold.
        const auto complete = std::count_if(entries.begin(), entries.end(),
                                            [end = dataEnd](const auto& entry) { return entry.second <= end; });
        EXPECT_EQ(upToHere->size(), std::size_t(complete));
    }
}

// --- Resource file ---

Bytes resEntry(std::uint32_t dataSize, std::uint32_t headerSize, std::uint16_t type, std::uint16_t name, const Bytes& data)
{
    // Writes the sizes as given, without regard to the real data, so that a case can state false
    // ones. The fields add up to a 32-byte header, and the 0xFFFF words mark type and name as
    // numbers, not text.
    return ByteBuilder().u32(dataSize).u32(headerSize).u16(0xFFFF).u16(type).u16(0xFFFF).u16(name)
        .u32(0).u16(0x30).u16(kLangChineseSimplified).u32(0).u32(0).raw(data).align4().bytes();
}

TEST(Malformed, ResFile)
{
    // A resource file opens with an empty entry of type 0. It must be there, yet it is not
    // counted, so the index below has size 1.
    const Bytes marker = resEntry(0, 32, 0, 0, {});
    const Bytes bitmap = resEntry(5, 32, kTypeBitmap, 3, {1, 2, 3, 4, 5});
    const Bytes valid = concat({marker, bitmap});
    const auto index = ResourceIndex::parse(valid);
    ASSERT_TRUE(index);
    ASSERT_EQ(index->size(), 1u);
    // The entry is padded to 8 bytes in the file, but its data is still 5 long.
    EXPECT_EQ(index->find(kTypeBitmap, 3)->size(), 5u);

    // The 36-byte header case carries 4 extra bytes so that its lengths still fit the file,
    // leaving the header size itself as the reason to refuse. A data size of 0xFFFFFFFF would wrap
    // to 0 if rounded up to a multiple of 4 in 32 bits, and so seem to fit.
    expectValidThenRefused([](auto d) { return ResourceIndex::parse(d).has_value(); }, valid, {
        {"empty file", {}},
        {"no leading empty entry", bitmap},
        {"leading entry with data", concat({resEntry(4, 32, 0, 0, {9, 9, 9, 9}), bitmap})},
        {"leading entry of another type", concat({resEntry(0, 32, 1, 0, {}), bitmap})},
        {"header size too large", concat({marker, resEntry(5, 36, kTypeBitmap, 3, {1, 2, 3, 4, 5, 0, 0, 0, 0})})},
        {"header size too small", concat({marker, resEntry(5, 28, kTypeBitmap, 3, {1, 2, 3, 4, 5})})},
        {"data past the end", concat({marker, resEntry(9, 32, kTypeBitmap, 3, {1, 2, 3, 4, 5})})},
        {"data size near 4 GiB", concat({marker, resEntry(0xFFFFFFFF, 32, kTypeBitmap, 3, {1, 2, 3, 4, 5})})},
        {"junk after the last entry", concat({valid, {1, 2, 3, 4, 5}})},
        {"unterminated type name", concat({marker, ByteBuilder().u32(0).u32(32).u16('A').u16('B').bytes()})},
    });
}

// --- Dialog template ---

ByteBuilder dialogHeader(std::uint16_t version, std::uint16_t signature, std::uint32_t style, std::uint16_t items)
{
    ByteBuilder b;
    // Version and signature come first, then help id, extended style, style, item count and the
    // rectangle. The item count is only stated here; the caller appends the items, or leaves them
    // out.
    b.u16(version).u16(signature).u32(0).u32(0).u32(style).u16(items).u16(0).u16(0).u16(50).u16(20);
    return b;
}

ByteBuilder& dialogItem(ByteBuilder& b, std::uint16_t extraCount, const Bytes& extra)
{
    // Each item starts on a 4-byte boundary counted from the start of the template, so the padding
    // has to go in before its first field.
    b.align4().u32(0).u32(0).u32(0x50000000).u16(1).u16(2).u16(3).u16(4).u32(7);
    // The class is the predefined number 0x0082 and the text is "Hi". The stated count of creation
    // bytes is independent of the bytes added, so a case can promise more than it supplies.
    return b.u16(0xFFFF).u16(0x0082).text(u"Hi").u16(extraCount).raw(extra);
}

TEST(Malformed, DialogTemplate)
{
    ByteBuilder valid = dialogHeader(1, 0xFFFF, 0x40, 1);
    // No menu and no window class, then the title and the font: size, weight, italic, character
    // set and face. The 0x40 style bit in the header makes these font fields necessary.
    valid.u16(0).u16(0).text(u"T").u16(9).u16(400).u8(0).u8(1).text(u"Face");
    dialogItem(valid, 2, {0xAB, 0xCD});
    const auto dialog = parseDialogTemplate(valid);
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->items.size(), 1u);
    EXPECT_EQ(dialog->items[0].creationData, (Bytes{0xAB, 0xCD}));

    // Takes the header by value and applies the parts to it from left to right, so each case gets
    // a fresh template.
    auto build = [](ByteBuilder b, auto&&... parts) { (parts(b), ...); return b.bytes(); };
    // Writes an absent menu, an absent class and a short title. No font follows, so it suits
    // headers whose style lacks 0x40.
    auto noNames = [](ByteBuilder& b) { b.u16(0).u16(0).text(u"T"); };
    auto item = [](ByteBuilder& b) { dialogItem(b, 0, {}); };
    // The first two cases are complete apart from one wrong word. The item count of 0xFFFF has no
    // items behind it, and the last case promises 10 creation bytes and holds 2.
    expectValidThenRefused([](auto d) { return parseDialogTemplate(d).has_value(); }, valid.bytes(), {
        {"old template format", build(dialogHeader(0, 0xFFFF, 0, 1), noNames, item)},
        {"wrong signature", build(dialogHeader(1, 0xFFFE, 0, 1), noNames, item)},
        {"more items than present", build(dialogHeader(1, 0xFFFF, 0, 2), noNames, item)},
        {"all items missing", build(dialogHeader(1, 0xFFFF, 0, 0xFFFF), noNames)},
        {"unterminated title", build(dialogHeader(1, 0xFFFF, 0, 0), [](ByteBuilder& b) { b.u16(0).u16(0).u16('T'); })},
        {"font announced but absent", build(dialogHeader(1, 0xFFFF, 0x40, 0), noNames)},
        {"menu ordinal cut short", build(dialogHeader(1, 0xFFFF, 0, 0), [](ByteBuilder& b) { b.u16(0xFFFF); })},
        {"creation data past the end",
         build(dialogHeader(1, 0xFFFF, 0, 1), noNames, [](ByteBuilder& b) { dialogItem(b, 10, {1, 2}); })},
    });
}

// --- Menu template ---

// A menu bar whose one popup holds the next level, `levels` levels in all.
Bytes nestedMenu(int levels)
{
    ByteBuilder b;
    b.u16(0).u16(0);
    // 0x90 is a popup (0x10) that is also the last of its level (0x80). A popup has no id, and its
    // children follow its label at once. For 3 levels this writes two popups and then the plain
    // item.
    for (int i = 1; i < levels; ++i)
        b.u16(0x90).text(u"P");
    // The one end mark closes the whole menu, because the popups above are already the last of
    // their levels.
    b.u16(0x80).u16(1).text(u"E");
    return b.bytes();
}

TEST(Malformed, MenuTemplate)
{
    // Together with the 17-level case this fixes the limit at exactly 16. The 100000-level case
    // matters because a parser that recursed without a limit would go that many calls deep.
    ASSERT_TRUE(parseMenuTemplate(nestedMenu(16)));
    // The valid sample states 2 bytes of extra header, and the 0xFFFF word fills them. A parser
    // that ignored this size would take the filler for the first item's flags.
    expectValidThenRefused([](auto d) { return parseMenuTemplate(d).has_value(); },
                           ByteBuilder().u16(0).u16(2).u16(0xFFFF).u16(0x80).u16(5).text(u"A").bytes(), {
        {"extended format", ByteBuilder().u16(1).u16(4).u32(0).u16(0x80).u16(5).text(u"A").bytes()},
        {"header size past the end", ByteBuilder().u16(0).u16(100).u16(0x80).u16(5).text(u"A").bytes()},
        {"menu bar without end flag", ByteBuilder().u16(0).u16(0).u16(0).u16(5).text(u"A").bytes()},
        {"popup without end flag",
         ByteBuilder().u16(0).u16(0).u16(0x90).text(u"P").u16(0).u16(5).text(u"A").bytes()},
        {"unterminated label", ByteBuilder().u16(0).u16(0).u16(0x80).u16(5).u16('A').bytes()},
        {"17 levels", nestedMenu(17)},
        {"100000 levels", nestedMenu(100000)},
    });
}

// --- Accelerator table ---

Bytes accelerator(std::uint16_t flags, std::uint16_t key, std::uint16_t command)
{
    return ByteBuilder().u16(flags).u16(key).u16(command).u16(0).bytes();
}

TEST(Malformed, AcceleratorTable)
{
    expectValidThenRefused([](auto d) { return parseAcceleratorTable(d).has_value(); },
                           concat({accelerator(0x09, 'F', 7), accelerator(0x81, 'C', 8)}), {
        {"empty", {}},
        {"no end mark", concat({accelerator(0x09, 'F', 7), accelerator(0x01, 'C', 8)})},
        {"an entry after the end mark", concat({accelerator(0x89, 'F', 7), accelerator(0x81, 'C', 8)})},
        {"bytes after the end mark", concat({accelerator(0x89, 'F', 7), Bytes{0, 0}})},
        {"unknown flag", accelerator(0xA1, 'F', 7)},
        {"half an entry", Bytes{0x81, 0, 'F', 0}},
    });
}

// --- String table ---

Bytes stringBlock(unsigned count, std::uint16_t firstLength, std::u16string_view firstText)
{
    ByteBuilder b;
    // The stated length counts UTF-16 units, with no NUL after the text. It is separate from the
    // text so that the two can disagree.
    b.u16(firstLength);
    for (char16_t c : firstText)
        b.u16(c);
    // The other strings are empty, a zero length each; the count includes the first string.
    for (unsigned i = 1; i < count; ++i)
        b.u16(0);
    return b.bytes();
}

TEST(Malformed, StringBlock)
{
    const Bytes valid = stringBlock(16, 2, u"ab");
    EXPECT_EQ(stringFromBlock(valid, 0), u"ab");
    // Slots run from 0 to 15, so 16 is refused even in a valid block.
    EXPECT_FALSE(stringFromBlock(valid, 16));
    // The first case holds a single string, so that no later length word can pass for its missing
    // third character. In the second, 0xFFFF units need 131070 bytes, more than a 16-bit size can
    // hold. With 15 strings slot 0 is whole, but the block is still refused.
    expectValidThenRefused([](auto d) { return stringFromBlock(d, 0).has_value(); }, valid, {
        {"length past the end", stringBlock(1, 3, u"ab")},
        {"length near 64 Ki", stringBlock(16, 0xFFFF, u"ab")},
        {"15 strings", stringBlock(15, 2, u"ab")},
    });
}

// --- Packed DIB ---

TEST(Malformed, PackedDib)
{
    // Two pixels of 3 bytes take 6 bytes, padded to 8, so two rows need exactly these 16 bytes.
    const DibLayout valid{.width = 2, .height = 2, .bitCount = 24, .pixels = Bytes(16)};
    // Each change works on its own copy of the valid layout, so the cases do not affect one
    // another.
    auto with = [&](auto change) { DibLayout layout = valid; change(layout); return packDib(layout); };
    // Read as little-endian words, the masks are red 0x00FF0000, green 0x0000FF00 and blue
    // 0x000000FF.
    const Bytes rgbFields{0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0};
    // The most negative height has no positive counterpart in 32 bits, so it must be caught before
    // its sign is changed. The huge image is within the size limit and fails only for want of its
    // 1 GiB of pixels. At 8 bits with no stated colour count the palette has 256 entries, 1024
    // bytes, where only 8 bytes follow the header.
    expectValidThenRefused([](auto d) { return decodePackedDib(d).has_value(); }, packDib(valid), {
        {"core header", with([](DibLayout& s) { s.headerSize = 12; })},
        {"unknown header size", with([](DibLayout& s) { s.headerSize = 44; })},
        {"zero width", with([](DibLayout& s) { s.width = 0; })},
        {"negative width", with([](DibLayout& s) { s.width = -2; })},
        {"width above 16384", with([](DibLayout& s) { s.width = 16385; })},
        {"zero height", with([](DibLayout& s) { s.height = 0; })},
        {"height above 16384", with([](DibLayout& s) { s.height = 16385; })},
        {"top-down height above 16384", with([](DibLayout& s) { s.height = -16385; })},
        {"most negative height", with([](DibLayout& s) { s.height = std::numeric_limits<std::int32_t>::min(); })},
        {"huge image without its pixels",
         with([](DibLayout& s) { s.width = 16384; s.height = 16384; s.bitCount = 32; })},
        {"no planes", with([](DibLayout& s) { s.planes = 0; })},
        {"two planes", with([](DibLayout& s) { s.planes = 2; })},
        {"16 bits", with([](DibLayout& s) { s.bitCount = 16; })},
        {"2 bits", with([](DibLayout& s) { s.bitCount = 2; })},
        {"run-length compression", with([](DibLayout& s) { s.compression = 1; })},
        {"bit fields at 24 bits", with([&](DibLayout& s) { s.compression = 3; s.tables = rgbFields; })},
        {"empty bit-field mask", with([&](DibLayout& s) {
             // Bytes 4 to 7 are the green mask, which becomes 0 and leaves no bits to take green
             // from.
             s.bitCount = 32; s.compression = 3; s.tables = rgbFields; s.tables[4] = 0; s.tables[5] = 0; })},
        {"split bit-field mask", with([&](DibLayout& s) {
             // The red mask becomes 0x00FF0081, whose bits are not one unbroken run.
             s.bitCount = 32; s.compression = 3; s.tables = rgbFields; s.tables[0] = 0x81; })},
        {"more colours than 1 bit can index",
         with([](DibLayout& s) { s.bitCount = 1; s.coloursUsed = 3; s.tables = Bytes(12); })},
        {"palette past the end", with([](DibLayout& s) { s.bitCount = 8; s.pixels = Bytes(8); })},
        {"huge stated palette", with([](DibLayout& s) { s.coloursUsed = 0xFFFFFFFF; })},
        {"pixels one byte short", with([](DibLayout& s) { s.pixels.pop_back(); })},
    });
}

// --- Icons and cursors ---

Bytes iconDib(std::int32_t storedHeight, std::size_t maskBytes)
{
    // 1 x 1 pixel, 32 bits: one colour row, then mask rows of 4 bytes.
    Bytes pixels(4, 0x80);
    // The added bytes are zero, so the mask hides nothing.
    pixels.resize(4 + maskBytes);
    return packDib({.width = 1, .height = storedHeight, .bitCount = 32, .pixels = pixels});
}

TEST(Malformed, IconImage)
{
    // A stored height counts colour and mask rows, so it must be even and positive: 2 means one
    // pixel row. The odd case has mask bytes to spare, which leaves the height as the fault. The
    // last case has 7 of the 8 signature bytes, too few for a PNG and no DIB header either.
    expectValidThenRefused([](auto d) { return decodeIconImage(d).has_value(); }, iconDib(2, 4), {
        {"odd stored height", iconDib(3, 8)},
        {"stored top-down", iconDib(-2, 4)},
        {"mask missing", iconDib(2, 0)},
        {"mask cut short", iconDib(2, 3)},
        {"most of a PNG signature", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A}},
    });
}

TEST(Malformed, CursorImage)
{
    // Two little-endian words, x = 1 and y = 2, that stand before the image.
    const Bytes hotSpot{1, 0, 2, 0};
    // A PNG is refused here although icons accept one. Without the hot spot the first 4 bytes of
    // the DIB are taken for it, and the width of 1 is then read as the header size.
    expectValidThenRefused([](auto d) { return decodeCursorImage(d).has_value(); }, concat({hotSpot, iconDib(2, 4)}), {
        {"hot spot cut short", {1, 0, 2}},
        {"no image", hotSpot},
        {"PNG image", concat({hotSpot, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 0}})},
        {"icon without its hot spot", iconDib(2, 4)},
    });
}

Bytes group(std::uint16_t reserved, std::uint16_t type, std::uint16_t count, const Bytes& entries)
{
    // The count is written as given and not checked against the entries, so a case can overstate
    // it.
    return ByteBuilder().u16(reserved).u16(type).u16(count).raw(entries).bytes();
}

TEST(Malformed, IconAndCursorGroups)
{
    const Bytes iconEntry = ByteBuilder().raw({32, 32, 0, 0}).u16(1).u16(32).u32(100).u16(1).bytes();
    // Cursor entries use whole words for width and height where icon entries use bytes, yet both
    // are 14 bytes long. Length alone cannot tell the kinds apart, so the type word in the header
    // has to be checked.
    const Bytes cursorEntry = ByteBuilder().u16(32).u16(64).u16(1).u16(1).u32(100).u16(2).bytes();
    expectValidThenRefused([](auto d) { return parseIconGroup(d).has_value(); }, group(0, 1, 1, iconEntry), {
        {"reserved word set", group(1, 1, 1, iconEntry)},
        {"cursor group", group(0, 2, 1, cursorEntry)},
        {"no entries", group(0, 1, 0, {})},
        {"count past the end", group(0, 1, 2, iconEntry)},
        {"count near 64 Ki", group(0, 1, 0xFFFF, iconEntry)},
    });
    // Zero does not stand for 256 here as it does in an icon's width byte: a cursor's word could
    // hold 256 itself, so zero is refused.
    const Bytes zeroWidth = ByteBuilder().u16(0).u16(64).u16(1).u16(1).u32(100).u16(2).bytes();
    const Bytes zeroHeight = ByteBuilder().u16(32).u16(0).u16(1).u16(1).u32(100).u16(2).bytes();
    expectValidThenRefused([](auto d) { return parseCursorGroup(d).has_value(); }, group(0, 2, 1, cursorEntry), {
        {"icon group", group(0, 1, 1, iconEntry)},
        {"count past the end", group(0, 2, 2, cursorEntry)},
        {"zero width", group(0, 2, 1, zeroWidth)},
        {"zero height", group(0, 2, 1, zeroHeight)},
    });
}

// --- Version record ---

// One node of the version tree; `children` are nodes made by this function.
Bytes versionNode(std::u16string_view key, std::uint16_t type, std::uint16_t valueLength, const Bytes& value,
                  std::initializer_list<Bytes> children = {})
{
    ByteBuilder b;
    // The length is not known yet, so a 0 holds its place. The value length is in characters for
    // text and in bytes for binary data, and it is written as given.
    b.u16(0).u16(valueLength).u16(type).text(key).align4().raw(value);
    // A child was padded relative to its own start, which stays right only because it is placed on
    // a 4-byte boundary here.
    for (const Bytes& child : children)
        b.align4().raw(child);
    // The length covers the header, key, value and children, with the padding between them but
    // none after the last.
    return b.patchU16(0, static_cast<std::uint16_t>(b.size())).bytes();
}

Bytes fixedInfo(std::uint32_t signature, std::size_t size = 52)
{
    Bytes info = ByteBuilder().u32(signature).u32(0x10000).bytes();
    // Fills up with zeros, or cuts the block short when a case asks for less than the full 52
    // bytes.
    info.resize(size);
    return info;
}

Bytes versionRecord(const Bytes& fixed, std::initializer_list<Bytes> children)
{
    return versionNode(u"VS_VERSION_INFO", 0, static_cast<std::uint16_t>(fixed.size()), fixed, children);
}

Bytes translation(const Bytes& value)
{
    // The outer node has no value of its own; the language pairs are the binary value of its one
    // child, so their length is in bytes.
    return versionNode(u"VarFileInfo", 1, 0, {},
                       {versionNode(u"Translation", 0, static_cast<std::uint16_t>(value.size()), value)});
}

Bytes stringFileInfo(const Bytes& string)
{
    return versionNode(u"StringFileInfo", 1, 0, {}, {versionNode(u"080404B0", 1, 0, {}, {string})});
}

TEST(Malformed, VersionInfo)
{
    const Bytes fixed = fixedInfo(0xFEEF04BD);
    // The length 3 is in characters, "ab" and its NUL, although the value takes 6 bytes. The
    // decoded text has no NUL.
    const Bytes name = versionNode(u"Name", 1, 3, ByteBuilder().text(u"ab").bytes());
    const Bytes valid = versionRecord(fixed, {stringFileInfo(name), translation({4, 8, 0xB0, 4})});
    const auto info = parseVersionInfo(valid);
    ASSERT_TRUE(info);
    ASSERT_EQ(info->stringTables.size(), 1u);
    EXPECT_EQ(info->stringTables[0].values.at(0).second, u"ab");
    EXPECT_EQ(info->translations, (std::vector<std::uint32_t>{0x04B00804}));

    // Overwrites a length in a finished record, so the rest of the tree stays valid.
    auto patched = [](Bytes bytes, std::size_t offset, std::uint16_t value) {
        ByteBuilder b;
        b.raw(bytes).patchU16(offset, value);
        return b.bytes();
    };
    // The first child follows the root header (6 bytes), its key (32), the
    // padding to 40 and the fixed info (52).
    const std::size_t firstChild = 40 + 52;
    // A length of 4 is less than the 6 bytes of a node's own header. The long child starts 92
    // bytes in and is given the whole record's length, so it runs 92 bytes past its parent's end.
    // The text value claims 40 characters and has 3, and 6 bytes make one and a half translations
    // of 4.
    expectValidThenRefused([](auto d) { return parseVersionInfo(d).has_value(); }, valid, {
        {"other root key", versionNode(u"VS_VERSION", 0, 52, fixed)},
        {"wrong signature", versionRecord(fixedInfo(0xFEEF04BE), {})},
        {"short fixed info", versionRecord(fixedInfo(0xFEEF04BD, 48), {})},
        {"no fixed info", versionRecord({}, {})},
        {"length below the header", patched(valid, 0, 4)},
        {"length past the end", patched(valid, 0, static_cast<std::uint16_t>(valid.size() + 4))},
        {"child longer than its parent", patched(valid, firstChild, static_cast<std::uint16_t>(valid.size()))},
        {"text value past its node",
         versionRecord(fixed, {stringFileInfo(versionNode(u"Name", 1, 40, ByteBuilder().text(u"ab").bytes()))})},
        {"translation of 6 bytes", versionRecord(fixed, {translation({4, 8, 0xB0, 4, 9, 4})})},
    });
}

} // namespace
} // namespace fw::res
