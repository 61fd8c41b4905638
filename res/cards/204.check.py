from cardcheck import *


def general(cx, cy, r):
    """D, E, F of the circle of centre (cx, cy) and radius r."""
    return -2 * cx, -2 * cy, cx * cx + cy * cy - r * r


def circle_through(rng, p, q):
    """D, E, F of a random circle through p and q."""
    s = rng.uniform(-3, 3)
    cx, cy = (p[0] + q[0]) / 2 - s * (q[1] - p[1]), (p[1] + q[1]) / 2 + s * (q[0] - p[0])
    return general(cx, cy, math.hypot(p[0] - cx, p[1] - cy))


def crossing(cx, cy, r, px, py, ux, uy):
    """Where the line through (px, py) along the unit (ux, uy) meets the circle."""
    b = (px - cx) * ux + (py - cy) * uy
    c = (px - cx)**2 + (py - cy)**2 - r * r
    root = math.sqrt(b * b - c)
    return [(px + t * ux, py + t * uy) for t in (-b - root, -b + root)]


def through(p, q, f):
    """f = x² + y² + Dx + Ey + F (some D, E, F) vanishes at p and q and is a circle."""
    D, E, F = (f(1, 0) - f(-1, 0)) / 2, (f(0, 1) - f(0, -1)) / 2, f(0, 0)
    x, y = 1.7, -2.9
    return (abs(f(*p)) < 1e-9 and abs(f(*q)) < 1e-9 and D * D + E * E - 4 * F > 0
            and abs(f(x, y) - (x * x + y * y + D * x + E * y + F)) < 1e-9)


def line_and_circle(rng):
    cx, cy, r = rng.uniform(-3, 3), rng.uniform(-3, 3), rng.uniform(1, 4)
    D, E, F = general(cx, cy, r)
    # A line through a point inside the circle.
    px, py = cx + rng.uniform(-0.7, 0.7) * r, cy + rng.uniform(-0.7, 0.7) * r
    phi = rng.uniform(0, math.pi)
    ux, uy = math.cos(phi), math.sin(phi)
    A, B, C = uy, -ux, ux * py - uy * px
    p, q = crossing(cx, cy, r, px, py, ux, uy)
    member = lambda lam: lambda x, y: x * x + y * y + D * x + E * y + F + lam * (A * x + B * y + C)
    if not through(p, q, member(rng.uniform(-5, 5))):
        return 'a member is no circle through the crossing points'
    # Every circle through both points is a member.
    D2, E2, F2 = circle_through(rng, p, q)
    lam = (D2 - D) / A if abs(A) > abs(B) else (E2 - E) / B
    x, y = rng.uniform(-5, 5), rng.uniform(-5, 5)
    return (member(lam)(x, y), x * x + y * y + D2 * x + E2 * y + F2)


def two_circles(rng):
    c1x, c1y, r1 = rng.uniform(-3, 3), rng.uniform(-3, 3), rng.uniform(1, 4)
    r2 = rng.uniform(1, 4)
    d = rng.uniform(abs(r1 - r2) + 0.3, r1 + r2 - 0.3)
    phi = rng.uniform(0, 2 * math.pi)
    ux, uy = math.cos(phi), math.sin(phi)
    c2x, c2y = c1x + d * ux, c1y + d * uy
    D1, E1, F1 = general(c1x, c1y, r1)
    D2, E2, F2 = general(c2x, c2y, r2)
    # The crossing points: on the line at right angles to O₁O₂, (d² + r₁² − r₂²)/(2d) from O₁.
    a = (d * d + r1 * r1 - r2 * r2) / (2 * d)
    p, q = crossing(c1x, c1y, r1, c1x + a * ux, c1y + a * uy, -uy, ux)
    C1 = lambda x, y: x * x + y * y + D1 * x + E1 * y + F1
    C2 = lambda x, y: x * x + y * y + D2 * x + E2 * y + F2
    lam = rng.choice((-1, 1)) * rng.uniform(0.1, 5)
    while abs(lam + 1) < 0.1:
        lam = rng.uniform(0.1, 5)
    if not through(p, q, lambda x, y: (C1(x, y) + lam * C2(x, y)) / (1 + lam)):
        return f'λ = {lam:.4g}: the member is no circle through the crossing points'
    # Every circle through both points but C₂ is a member.
    D, E, F = circle_through(rng, p, q)
    lam = (D1 - D) / (D - D2) if abs(D - D2) > abs(E - E2) else (E1 - E) / (E - E2)
    x, y = rng.uniform(-5, 5), rng.uniform(-5, 5)
    return (C1(x, y) + lam * C2(x, y), (1 + lam) * (x * x + y * y + D * x + E * y + F))


check("(2) 过 l: Ax + By + C = 0 与圆 C: x² + y² + Dx + Ey + F = 0 的交点的圆系 "
      "x² + y² + Dx + Ey + F + λ(Ax + By + C) = 0", line_and_circle)
# λ = −1 gives the line through the crossing points, not a circle, and C₂
# itself is no member: both are left out here.
check("(3) 过圆 C₁、C₂ 的交点的圆系 x² + y² + D₁x + E₁y + F₁ + λ(x² + y² + D₂x + E₂y + F₂) = 0",
      two_circles)
