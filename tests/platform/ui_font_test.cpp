// The program's own font set: in use unless the user has pointed fontconfig
// at a configuration of their own, and it holds the windows' face and not
// the rest of the system's fonts.
#include <QFontInfo>

#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <ostream>

#include "platform/qt/ui_font.h"

namespace {

struct FontSetCase {
    const char* variable;  // set for the call, or none
    const char* value;
    bool ownSetUsed;
};

void PrintTo(const FontSetCase& c, std::ostream* os)
{
    *os << (c.variable ? c.variable : "no variable set");
}

class OwnFontSet : public testing::TestWithParam<FontSetCase> {
protected:
    void TearDown() override
    {
        if (GetParam().variable)
            unsetenv(GetParam().variable);
    }
};

TEST_P(OwnFontSet, StandsAsideForTheUsersConfiguration)
{
    const FontSetCase& c = GetParam();
    if (c.variable)
        setenv(c.variable, c.value, 1);
    EXPECT_EQ(fw::useOwnFontSet(), c.ownSetUsed);
}

INSTANTIATE_TEST_SUITE_P(Environment, OwnFontSet,
                         testing::Values(FontSetCase{nullptr, nullptr, true},
                                         FontSetCase{"FONTCONFIG_FILE", "/etc/fonts/fonts.conf", false},
                                         FontSetCase{"FONTCONFIG_PATH", "/etc/fonts", false}));

int familyCount(const char* family)
{
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr);
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    const int count = fonts ? fonts->nfont : 0;
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return count;
}

TEST(OwnFontSetContents, HoldsTheWindowsFaceAndNotTheRest)
{
    ASSERT_TRUE(fw::useOwnFontSet());
    EXPECT_GT(familyCount("Noto Sans CJK SC"), 0);
    EXPECT_GT(familyCount("DejaVu Sans"), 0);
    // Installed on the system (the cards are typeset in it), left out here.
    EXPECT_EQ(familyCount("Latin Modern Roman"), 0);
    EXPECT_EQ(QFontInfo(fw::uiFont(12)).family(), QStringLiteral("Noto Sans CJK SC"));
}

}  // namespace
