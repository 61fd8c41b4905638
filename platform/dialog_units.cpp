#include "platform/dialog_units.h"

namespace fw {

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    // Widened first, as two 32-bit factors can overflow an int.
    std::int64_t product = static_cast<std::int64_t>(a) * b;
    std::int64_t half = (c < 0 ? -c : c) / 2;
    bool negative = (product < 0) != (c < 0);
    std::int64_t magnitude = (product < 0 ? -product : product);
    std::int64_t divisor = c < 0 ? -static_cast<std::int64_t>(c) : c;
    // Adding half the divisor rounds the truncating division: 7 × 1 / 2 gives (7 + 1) / 2 = 4.
    std::int64_t q = (magnitude + half) / divisor;
    return static_cast<int>(negative ? -q : q);
}

DialogBaseUnits dialogBaseUnits(int widthOfAlphabet, int charHeight)
{
    // 52 letters, halved with rounding: 364 pixels give (14 + 1) / 2 = 7.
    return {(widthOfAlphabet / 26 + 1) / 2, charHeight};
}

}  // namespace fw
