from cardcheck import *

# g(y)dy = f(x)dx with sample g, f and their antiderivatives G, F: the
# curve G(y) = F(x) + C (y found numerically for each x, any C) must
# satisfy g(y)·dy/dx = f(x), dy/dx by numeric differentiation.
PAIRS_G = [
    # g, G: both G strictly increasing, so G(y) = c has one root
    (lambda y: 1 + y**2, lambda y: y + y**3 / 3),
    (lambda y: mpmath.exp(y), lambda y: mpmath.exp(y)),
    (lambda y: mpmath.cosh(y), lambda y: mpmath.sinh(y)),
]


def implicit(G, level):
    # Here |level| < 14, so the root lies within ±5.
    return mpmath.findroot(lambda y: G(y) - level, (mpmath.mpf(-5), mpmath.mpf(5)), solver='anderson')


def separable(rng):
    g, G = rng.choice(PAIRS_G)
    a, b = mpmath.mpf(rng.uniform(0.5, 3)), mpmath.mpf(rng.uniform(-1, 1))
    f, F = (lambda x: mpmath.cos(a * x) + b * x), (lambda x: mpmath.sin(a * x) / a + b * x**2 / 2)
    x = mpmath.mpf(rng.uniform(-2, 2))
    C = mpmath.mpf(rng.uniform(-2, 2))
    if G is PAIRS_G[1][1]:
        C = 3 + abs(C) + 2 * abs(b)  # G = eʸ takes only positive values: F + C ≥ 1
    y = lambda t: implicit(G, F(t) + C)
    return g(y(x)) * mpmath.diff(y, x), f(x)


check("g(y)dy = f(x)dx: ∫g(y)dy = ∫f(x)dx, G(y) = F(x) + C (隐式通解)", separable)
