from cardcheck import *
from periodic import arbitrary, built, real

# Each rule ties f(x + n·a) to f(x), …, f(x + (n − 1)a). An f obeying it is
# built from arbitrary values on [0, n·a), which the rule carries on to all
# x ≥ 0; the stated T must then be a period of it.


def rule7(rng):
    a = real(rng, 0.5, 3)
    # With x₂ = a and f(a) = 1 the equation gives f(x + a) = (f(x) + 1)/(1 − f(x)).
    f = built(lambda v: (v + 1) / (1 - v), 1, a, arbitrary(rng, 0.2, 0.8))
    x = real(rng, 0, 4) * a
    if not mpmath.almosteq(f(4 * a + x), f(x), 1e-20):
        return f'f built by the rule: f(x + 4a) = {f(x + 4 * a)}, f(x) = {f(x)}'
    # The equation's solutions tan(cx) with f(a) = 1, c = (π/4 + jπ)/a.
    c = (mpmath.pi / 4 + rng.randint(-2, 2) * mpmath.pi) / a
    g = lambda t: mpmath.tan(c * t)
    x1, x2 = real(rng, -2, 2) * a, real(rng, -2, 2) * a
    if not (mpmath.almosteq(g(a), 1, 1e-20) and
            mpmath.almosteq(g(x1 + x2), (g(x1) + g(x2)) / (1 - g(x1) * g(x2)), 1e-15)):
        return 'tan(cx) does not solve the equation'
    return g(x1 + 4 * a), g(x1)


def rule8(rng):
    a = real(rng, 0.5, 3)
    c = real(rng, -5, 5)
    # f(x + 4a) = c − f(x) − … − f(x + 3a)
    f = built(lambda *four: c - sum(four), 4, a, arbitrary(rng, -3, 3))
    x = real(rng, 0, 12)
    if abs(sum(f(x + j * a) for j in range(5)) - c) > 1e-15:
        return 'the f built does not obey the rule'
    return f(x + 5 * a), f(x)


def rule9(rng):
    a = real(rng, 0.5, 3)
    # f(x + a) = f(x) − f(x − a), as f(x + 2a) from f(x), f(x + a)
    f = built(lambda v0, v1: v1 - v0, 2, a, arbitrary(rng, -3, 3))
    x = a + real(rng, 0, 12)  # f is built for x ≥ 0 only
    if abs(f(x + a) - (f(x) - f(x - a))) > 1e-15:
        return 'the f built does not obey the rule'
    return f(x + 6 * a), f(x)


check("f(x₁ + x₂) = (f(x₁) + f(x₂))/(1 − f(x₁)f(x₂))，且f(a) = 1（f(x₁)·f(x₂) ≠ 1，0 < |x₁ − x₂| < 2a），"
      "则T = 4a", rule7)
check("f(x) + f(x + a) + f(x + 2a) + f(x + 3a) + f(x + 4a) = c（c为常数），则T = 5a", rule8)
check("f(x + a) = f(x) − f(x − a)，则T = 6a", rule9)
