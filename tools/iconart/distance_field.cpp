#include "distance_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Squared distance along one line to its nearest zero, given the squared
// distances across lines in `f`: the lower envelope of the parabolas
// rooted at each cell (Felzenszwalb and Huttenlocher). All of `f` is finite.
std::vector<double> envelope(const std::vector<double>& f)
{
    const int n = static_cast<int>(f.size());
    const auto F = [&](int i) { return f[static_cast<std::size_t>(i)]; };
    std::vector<int> root(static_cast<std::size_t>(n));
    std::vector<double> from(static_cast<std::size_t>(n) + 1);
    int k = 0;
    root[0] = 0;
    from[0] = -std::numeric_limits<double>::infinity();
    from[1] = std::numeric_limits<double>::infinity();
    for (int q = 1; q < n; ++q) {
        const auto crossing = [&](int v) { return ((F(q) + q * q) - (F(v) + v * v)) / (2.0 * (q - v)); };
        double s = crossing(root[static_cast<std::size_t>(k)]);
        while (s <= from[static_cast<std::size_t>(k)]) {
            --k;
            s = crossing(root[static_cast<std::size_t>(k)]);
        }
        ++k;
        root[static_cast<std::size_t>(k)] = q;
        from[static_cast<std::size_t>(k)] = s;
        from[static_cast<std::size_t>(k) + 1] = std::numeric_limits<double>::infinity();
    }
    std::vector<double> out(static_cast<std::size_t>(n));
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (from[static_cast<std::size_t>(k) + 1] < q)
            ++k;
        const int v = root[static_cast<std::size_t>(k)];
        out[static_cast<std::size_t>(q)] = (q - v) * (q - v) + F(v);
    }
    return out;
}

} // namespace

std::vector<double> distanceToOutside(const Mask& mask)
{
    // One outside cell of padding on every side: the border counts as outside
    // and every column and row has an outside cell to measure to.
    const int n = mask.size + 2;
    const auto index = [n](int x, int y) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(n) + static_cast<std::size_t>(x); };
    std::vector<double> squared(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));

    // Down each column: distance to the nearest outside cell above or below.
    for (int x = 0; x < n; ++x) {
        std::vector<int> gap(static_cast<std::size_t>(n));
        int run = n;
        for (int y = 0; y < n; ++y) {
            run = mask.at(x - 1, y - 1) ? run + 1 : 0;
            gap[static_cast<std::size_t>(y)] = run;
        }
        run = n;
        for (int y = n - 1; y >= 0; --y) {
            run = mask.at(x - 1, y - 1) ? run + 1 : 0;
            const int nearest = std::min(run, gap[static_cast<std::size_t>(y)]);
            squared[index(x, y)] = static_cast<double>(nearest) * nearest;
        }
    }
    // Along each row: combine the columns exactly.
    for (int y = 0; y < n; ++y) {
        const auto row = squared.begin() + static_cast<std::ptrdiff_t>(index(0, y));
        const std::vector<double> combined = envelope(std::vector<double>(row, row + n));
        std::copy(combined.begin(), combined.end(), row);
    }

    std::vector<double> distance;
    distance.reserve(static_cast<std::size_t>(mask.size) * static_cast<std::size_t>(mask.size));
    for (int y = 1; y <= mask.size; ++y)
        for (int x = 1; x <= mask.size; ++x)
            distance.push_back(std::sqrt(squared[index(x, y)]));
    return distance;
}
