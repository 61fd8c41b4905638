// The list of cards known to show touching ink excuses exactly the cards
// it names, in the deck it names, and fails when an entry is stale.
#include "known_touching_ink.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace cardraster;

const std::map<int, std::vector<std::string>> kTouching{{7, {"ink touches at (1,2): a and b"}}, {9, {"x", "y"}}};

struct VerdictCase {
    const char* what;
    KnownTouchingInk known;
    int scale;
    std::vector<std::string> faults;
    int excused;
};

TEST(KnownTouchingInk, ExcusesListedCardsAndFailsOnUnlistedOrStaleOnes) {
    const VerdictCase cases[] = {
        {"nothing listed", {}, 1, {"card 7: ink touches at (1,2): a and b", "card 9: x", "card 9: y"}, 0},
        {"both listed", {{7, 1}, {9, 1}}, 1, {}, 2},
        {"listed for the other deck only", {{7, 2}, {9, 1}}, 1, {"card 7: ink touches at (1,2): a and b"}, 1},
        {"a listed card that passes",
         {{7, 1}, {9, 1}, {8, 1}},
         1,
         {"card 8: listed as known to touch, but its ink touches nowhere; take it off the list"},
         2},
    };
    for (const VerdictCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TouchingInkVerdict v = judgeTouchingInk(kTouching, c.known, c.scale, "");
        EXPECT_EQ(v.faults, c.faults);
        EXPECT_EQ(v.known, c.excused);
    }
    const TouchingInkVerdict twice = judgeTouchingInk({}, {{8, 2}}, 2, " (2x)");
    EXPECT_EQ(twice.faults, std::vector<std::string>{
                                "card 8 (2x): listed as known to touch, but its ink touches nowhere; take it off the list"});
}

TEST(KnownTouchingInk, ReadsCardsAndDecksAndRejectsAnythingElse) {
    const auto path = std::filesystem::temp_directory_path() / ("known_touching_" + std::to_string(::getpid()));
    const auto write = [&](const std::string& text) { std::ofstream(path) << text; };
    write("# header\n\n152 1x\n152 2x   # both decks\n  7 2x\n");
    EXPECT_EQ(readKnownTouchingInk(path.string()), (KnownTouchingInk{{152, 1}, {152, 2}, {7, 2}}));
    for (const char* bad : {"152\n", "152 3x\n", "152 1x 2x\n", "x 1x\n"}) {
        SCOPED_TRACE(bad);
        write(bad);
        EXPECT_THROW(readKnownTouchingInk(path.string()), std::runtime_error);
    }
    std::filesystem::remove(path);
}

} // namespace
