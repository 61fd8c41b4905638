from cardcheck import *


def coefficients(f):
    """D, E, F of f = x² + y² + Dx + Ey + F, and whether f has that form."""
    F = f(0, 0)
    D, E = (f(1, 0) - f(-1, 0)) / 2, (f(0, 1) - f(0, -1)) / 2
    x, y = 2.7, -1.3
    return (D, E, F), abs(f(x, y) - (x * x + y * y + D * x + E * y + F)) < 1e-9


def points(rng):
    while True:
        x1, y1, x2, y2 = (rng.uniform(-5, 5) for _ in range(4))
        if math.hypot(x2 - x1, y2 - y1) > 0.5:
            return x1, y1, x2, y2


def family(rng):
    x1, y1, x2, y2 = points(rng)
    member = lambda lam: lambda x, y: ((x - x1) * (x - x2) + (y - y1) * (y - y2)
                                       + lam * ((x - x1) * (y1 - y2) - (y - y1) * (x1 - x2)))
    # Each member is a circle through A and B ...
    f = member(rng.uniform(-5, 5))
    (D, E, F), circle = coefficients(f)
    if not circle or D * D + E * E - 4 * F <= 0 or abs(f(x1, y1)) > 1e-9 or abs(f(x2, y2)) > 1e-9:
        return 'a member is no circle through A and B'
    # ... and every circle through A and B is one: its centre on the bisector of AB.
    s = rng.uniform(-5, 5)
    cx, cy = (x1 + x2) / 2 - s * (y2 - y1), (y1 + y2) / 2 + s * (x2 - x1)
    r2 = (x1 - cx)**2 + (y1 - cy)**2
    (D0, E0, _), _ = coefficients(member(0))
    (D1, E1, _), _ = coefficients(member(1))
    lam = (-2 * cx - D0) / (D1 - D0) if abs(D1 - D0) > abs(E1 - E0) else (-2 * cy - E0) / (E1 - E0)
    f = member(lam)
    x, y = rng.uniform(-5, 5), rng.uniform(-5, 5)
    return (f(x, y), (x - cx)**2 + (y - cy)**2 - r2)


def line_form(rng):
    # The bracket is the line AB up to a factor, which λ takes up.
    x1, y1, x2, y2 = points(rng)
    a, b, c = numpy.linalg.svd(numpy.array([[x1, y1, 1.0], [x2, y2, 1.0]]))[2][-1]
    ratios = []
    while len(ratios) < 3:
        x, y = rng.uniform(-5, 5), rng.uniform(-5, 5)
        line = a * x + b * y + c
        if abs(line) > 0.1:
            ratios.append(((x - x1) * (y1 - y2) - (y - y1) * (x1 - x2)) / line)
    return True if max(ratios) - min(ratios) < 1e-9 * max(1, abs(max(ratios))) else f'ratios {ratios}'


check("(1) (x − x₁)(x − x₂) + (y − y₁)(y − y₂) + λ[(x − x₁)(y₁ − y₂) − (y − y₁)(x₁ − x₂)] = 0 "
      "是过 A(x₁, y₁)、B(x₂, y₂) 的圆系", family)
check("⇔ (x − x₁)(x − x₂) + (y − y₁)(y − y₂) + λ(ax + by + c) = 0（ax + by + c = 0 是直线 AB 的方程）",
      line_form)
