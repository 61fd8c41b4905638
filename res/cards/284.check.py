from cardcheck import *

# Each F is increasing in its last variable, so F = 0 defines y(x) (or
# z(x, y)) everywhere. That function is found by root finding and
# differentiated numerically, against the card's quotients of the partial
# derivatives of F (also numerical).
m = mpmath


def solve(F, *fixed, near=None):
    """The root in the last variable; bracketed unless a nearby root is known."""
    if near is None:
        return m.findroot(lambda s: F(*fixed, s), (-30, 30), solver='anderson')
    return m.findroot(lambda s: F(*fixed, s), near)


def partial(F, point, k):
    return m.diff(F, point, tuple(int(i == k) for i in range(len(point))))


curves = [lambda x, y: y**3 + (1 + x**2)*y - m.sin(x),
          lambda x, y: y**3 + (1 + x**2)*y - x**3 + 2*x,
          lambda x, y: m.exp(y) + y - x*m.cos(x),
          lambda x, y: y + m.sin(y)/2 + x*y**2/(1 + y**2)/4 - x**2]


def slope(F):
    """−F_x/F_y as a function of (x, y)."""
    return lambda x, y: -partial(F, (x, y), 0)/partial(F, (x, y), 1)


def first(rng):
    F = rng.choice(curves)
    x0 = m.mpf(rng.uniform(-2, 2))
    y0 = solve(F, x0)
    return m.diff(lambda s: solve(F, s, near=y0), x0), slope(F)(x0, y0)


def second(rng):
    F = rng.choice(curves)
    x0 = m.mpf(rng.uniform(-2, 2))
    y0 = solve(F, x0)
    g = slope(F)
    right = partial(g, (x0, y0), 0) + partial(g, (x0, y0), 1)*g(x0, y0)
    return m.diff(lambda s: solve(F, s, near=y0), x0, 2), right


check("F(x, y) = 0: dy/dx = −F_x/F_y", first)
check("d²y/dx² = ∂/∂x(−F_x/F_y) + ∂/∂y(−F_x/F_y)·dy/dx", second, samples=6)

surfaces = [lambda x, y, z: z**3 + (1 + x**2 + y**2)*z - m.sin(x*y) - x,
            lambda x, y, z: m.exp(z) + z - x*y - m.cos(x + y)]


def by(k):
    def test(rng):
        F = rng.choice(surfaces)
        p = [m.mpf(rng.uniform(-2, 2)) for _ in range(2)]
        z0 = solve(F, *p)
        moved = lambda s: solve(F, *[c + (s if i == k else 0) for i, c in enumerate(p)], near=z0)
        return m.diff(moved, 0), -partial(F, (*p, z0), k)/partial(F, (*p, z0), 2)
    return test


check("F(x, y, z) = 0: ∂z/∂x = −F_x/F_z", by(0))
check("F(x, y, z) = 0: ∂z/∂y = −F_y/F_z", by(1))
