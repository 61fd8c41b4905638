// The one place where typeset positions become pixel positions.
#pragma once

#include <cmath>

namespace cardraster {

// TeX works in scaled points (1/65536 pt); a card pixel is one big point.
constexpr double kBpPerSp = 72.0 / (72.27 * 65536.0);

// Drivers put the DVI origin one inch in from the page's top-left corner.
constexpr double kOriginBp = 72.0;

// Every coordinate goes through this, so that things that meet in the
// typeset page meet on the pixel grid too. The small bias keeps values
// that are a hair below .5 through round-off from flipping downwards.
inline int snap(double bp) { return static_cast<int>(std::floor(bp + 0.5 + 1e-6)); }

} // namespace cardraster
