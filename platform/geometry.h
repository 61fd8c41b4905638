// CRect and CPoint: the rectangle and point helpers the application uses.
#pragma once

#include "platform/win_types.h"

namespace fw {

class CPoint : public POINT {
public:
    CPoint() = default;
    CPoint(int x_, int y_) { x = x_; y = y_; }
    bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
};

class CRect : public RECT {
public:
    CRect() = default;
    CRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    // The right edge lies outside the rectangle, so 10 to 30 is 20 wide. Nothing reorders the
    // edges: a right below left gives a negative width.
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const CRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    // Passes the rectangle itself, so a callee that writes through the pointer changes this
    // object.
    operator LPRECT() { return this; }
};

}  // namespace fw
