#include "touching_ink.h"

#include "intended_joins.h"

#include <algorithm>
#include <optional>

namespace cardraster {
namespace {

struct Extent {
    int left, top, right, bottom; // inclusive
};

std::optional<Extent> extentOf(const std::vector<Pixel>& ink) {
    if (ink.empty()) return std::nullopt;
    Extent e{ink[0].x, ink[0].y, ink[0].x, ink[0].y};
    for (const Pixel& p : ink) {
        e.left = std::min(e.left, p.x);
        e.right = std::max(e.right, p.x);
        e.top = std::min(e.top, p.y);
        e.bottom = std::max(e.bottom, p.y);
    }
    return e;
}

bool within1(const Extent& a, const Extent& b) {
    return a.left <= b.right + 1 && b.left <= a.right + 1 && a.top <= b.bottom + 1 && b.top <= a.bottom + 1;
}

} // namespace

std::vector<InkTouch> touchingInk(const Page& page, const DrawnPage& drawn, const std::vector<NativeFont>& fonts,
                                  GlyphRenderer& glyphs, int scale) {
    const Canvas& canvas = drawn.canvas;
    const size_t n = drawn.items.size();
    std::vector<std::optional<Extent>> extents(n);
    for (size_t i = 0; i < n; ++i) extents[i] = extentOf(drawn.items[i].pixels);

    // Each mark in turn stamps its ink; the marks after it look for the
    // stamp around their own ink.
    std::vector<int> stamp(static_cast<size_t>(canvas.width()) * canvas.height(), -1);
    const auto stamped = [&](int x, int y, int item) {
        return x >= 0 && y >= 0 && x < canvas.width() && y < canvas.height() &&
               stamp[static_cast<size_t>(y) * canvas.width() + x] == item;
    };
    const IntendedJoins joins(page, fonts, glyphs, scale);
    std::vector<InkTouch> faults;
    for (size_t a = 0; a < n; ++a) {
        if (!extents[a]) continue;
        for (const Pixel& p : drawn.items[a].pixels) stamp[static_cast<size_t>(p.y) * canvas.width() + p.x] = static_cast<int>(a);
        for (size_t b = a + 1; b < n; ++b) {
            if (!extents[b] || !within1(*extents[a], *extents[b])) continue;
            std::optional<Pixel> at;
            for (const Pixel& p : drawn.items[b].pixels)
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (stamped(p.x + dx, p.y + dy, static_cast<int>(a))) {
                            const Pixel q{p.x + dx, p.y + dy};
                            if (!at || q.y < at->y || (q.y == at->y && q.x < at->x)) at = q;
                        }
            if (!at) continue;
            const PageItem first = drawn.items[a].item, second = drawn.items[b].item;
            if (!joins.allow(first, second)) faults.push_back({first, second, *at, joins.designGap(first, second)});
        }
    }
    std::sort(faults.begin(), faults.end(), [](const InkTouch& p, const InkTouch& q) {
        return p.at.y != q.at.y ? p.at.y < q.at.y : p.at.x < q.at.x;
    });
    return faults;
}

} // namespace cardraster
