/*
 * Builds a private fontconfig configuration from an XML text in memory and makes it the current
 * one, then hands out fonts that name the families it covers. The configuration is swapped in only
 * after it has parsed, listed its fonts and proved to hold the Chinese family, so on failure the
 * current one stays in place.
 */
#include "platform/qt/ui_font.h"

#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <cstdlib>

namespace fw {
namespace {

constexpr const char* kChineseFamily = "Noto Sans CJK SC";

// Where Debian keeps the faces, the caches fc-cache writes for them, the
// user's own font settings, and fontconfig's stock rendering (slight
// hinting, grey anti-aliasing), which the system's configuration would
// otherwise supply.
constexpr const char* kFontSet = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/opentype/noto</dir>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <match target="pattern">
    <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
    <edit name="antialias" mode="append"><bool>true</bool></edit>
    <edit name="lcdfilter" mode="append"><const>lcddefault</const></edit>
  </match>
  <include ignore_missing="yes" prefix="xdg">fontconfig/fonts.conf</include>
</fontconfig>
)";

// Lists the fonts of `config` that match a pattern holding just the family name; one hit is
// enough. The pattern, the object set and the list are owned here and must each be destroyed.
bool holdsFamily(FcConfig* config, const char* family)
{
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr);
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(config, pattern, objects);
    const bool found = fonts && fonts->nfont > 0;
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

}  // namespace

QFont uiFont(int pixelSize)
{
    QFont font;
    // The order is the preference: the second family serves when the first is absent or lacks a
    // character.
    font.setFamilies(QStringList{QString::fromLatin1(kChineseFamily), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    return font;
}

bool useOwnFontSet()
{
    if (std::getenv("FONTCONFIG_FILE") || std::getenv("FONTCONFIG_PATH"))
        return false;
    FcConfig* config = FcConfigCreate();
    if (!config)
        return false;
    // The order matters: fonts can be listed only after the directories are parsed and scanned.
    // The family check catches font directories that are absent or hold other faces.
    const bool usable = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kFontSet), FcTrue) &&
                        FcConfigBuildFonts(config) && holdsFamily(config, kChineseFamily);
    // The current configuration keeps its own reference.
    const bool used = usable && FcConfigSetCurrent(config);
    FcConfigDestroy(config);
    return used;
}

}  // namespace fw
