// Dialog units: template positions are in units of the template font.
#pragma once

#include <cstdint>

namespace fw {

// a × b / c rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c);

struct DialogBaseUnits {
    int x = 0;  // average character width in pixels: four horizontal units
    int y = 0;  // character height in pixels: eight vertical units
};

// From the pixel width of "A".."Z" "a".."z" written out and the font's height.
DialogBaseUnits dialogBaseUnits(int widthOfAlphabet, int charHeight);

inline int unitsToPixelsX(int units, DialogBaseUnits base) { return MulDiv(units, base.x, 4); }
inline int unitsToPixelsY(int units, DialogBaseUnits base) { return MulDiv(units, base.y, 8); }

}  // namespace fw
