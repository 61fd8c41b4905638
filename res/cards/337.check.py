from cardcheck import *

# u(x, y) = y³ + y + a x²y + b sin x + c x³ (∂u/∂y ≥ 1, so u = C gives one
# y for each x), P = ∂u/∂x, Q = ∂u/∂y. Along the curve u(x, y) = C (y found
# numerically, dy/dx by numeric differentiation) P dx + Q dy must vanish.
def exact(rng):
    a, b, c = mpmath.mpf(rng.uniform(0, 2)), mpmath.mpf(rng.uniform(-2, 2)), mpmath.mpf(rng.uniform(-1, 1))
    u = lambda x, y: y**3 + y + a * x**2 * y + b * mpmath.sin(x) + c * x**3
    P = lambda x, y: mpmath.diff(lambda s: u(s, y), x)
    Q = lambda x, y: mpmath.diff(lambda s: u(x, s), y)
    C = mpmath.mpf(rng.uniform(-5, 5))
    curve = lambda x: mpmath.findroot(lambda y: u(x, y) - C, (mpmath.mpf(-6), mpmath.mpf(6)), solver='anderson')
    x = mpmath.mpf(rng.uniform(-1.5, 1.5))
    y = curve(x)
    return P(x, y) + Q(x, y) * mpmath.diff(curve, x), 0


check("du(x, y) = P dx + Q dy = 0, ∂u/∂x = P, ∂u/∂y = Q ∴ u(x, y) = C 是通解", exact)
