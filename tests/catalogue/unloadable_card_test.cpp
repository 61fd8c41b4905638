// A card that cannot be loaded: the picture area is left empty, white,
// until the next choice, and nothing stays alive.
#include <gtest/gtest.h>

#include <vector>

#include "display_harness.h"
#include "platform/resources/dib.h"
#include "platform/resources/resource_index.h"
#include "res_file_entries.h"
#include "shown_card.h"

using namespace fw;
using testing_support::runModal;

namespace {

constexpr WORD kBroken = 250;          // the card of command 33001
constexpr WORD kBrokenCommand = 33001;
constexpr WORD kUnusedNumber = 999;

// A copy of the stand-in file with `edit` applied to card 250's entry.
template <typename Edit>
std::vector<std::uint8_t> editedStandIns(Edit edit)
{
    const auto file = standInResFile();
    std::vector<std::uint8_t> copy(file.begin(), file.end());
    for (const ResFileEntry& e : listResFileEntries(file).value_or(std::vector<ResFileEntry>{}))
        if (e.typeIsOrdinal && e.type == res::kTypeBitmap && e.nameIsOrdinal && e.name == kBroken)
            edit(copy, e);
    return copy;
}

// Card 250 renamed, so it is missing. Static: the program's resources
// point into it while it is installed.
const std::vector<std::uint8_t>& withCardMissing()
{
    static const auto file = editedStandIns([](std::vector<std::uint8_t>& f, const ResFileEntry& e) {
        f[e.nameOffset + 2] = kUnusedNumber & 0xFF;
        f[e.nameOffset + 3] = kUnusedNumber >> 8;
    });
    return file;
}

// Card 250 claiming 7 bits per pixel, which no bitmap has.
const std::vector<std::uint8_t>& withCardUndecodable()
{
    static const auto file = editedStandIns([](std::vector<std::uint8_t>& f, const ResFileEntry& e) {
        f[e.dataOffset + 14] = 7;  // the info header's bit count
    });
    return file;
}

struct Damage {
    const char* what;
    const std::vector<std::uint8_t>& (*file)();
};

using UnloadableCard = StandInDisplay;

TEST_F(UnloadableCard, LeavesTheAreaWhiteUntilTheNextChoice)
{
    const Damage damages[] = {{"missing", withCardMissing}, {"undecodable", withCardUndecodable}};
    for (const Damage& damage : damages) {
        const auto& file = damage.file();
        const auto index = res::ResourceIndex::parse(file);
        ASSERT_TRUE(index) << damage.what;
        const auto data = index->find(res::kTypeBitmap, kBroken);
        ASSERT_TRUE(!data || !res::decodePackedDib(*data)) << damage.what << ": card " << kBroken << " still loads";
        ASSERT_TRUE(test::useResources(file)) << damage.what;

        const int baseline = test::liveBitmapCount();
        CQuilane10Dlg dlg;
        runModal(dlg, [&](CDialog& d) {
            const std::string what = std::string(damage.what) + " card " + std::to_string(kBroken) + ", " +
                                     commandName(kBrokenCommand, kBroken);
            HWND picture = pictureOf(d);
            choose(d, 32810);
            ASSERT_EQ(readStandInNumber(grabPicture(picture)), 432) << what;

            choose(d, kBrokenCommand);
            EXPECT_EQ(test::staticImage(picture), nullptr) << what;
            EXPECT_EQ(test::liveBitmapCount(), baseline) << what << ": the previous card is still alive";
            EXPECT_TRUE(isAllWhite(grabPicture(picture))) << what;
            testing_support::processEvents();
            EXPECT_TRUE(isAllWhite(grabPicture(picture))) << what << ", after repainting";

            choose(d, 32811);
            EXPECT_EQ(readStandInNumber(grabPicture(picture)), 433) << what << ", next choice";
            EXPECT_EQ(test::liveBitmapCount(), baseline + 1) << what << ", next choice";
        });
    }
}

}  // namespace
