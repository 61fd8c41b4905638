from cardcheck import *
from multivariable import FUNCTIONS

# The gradient is what the card defines; it is checked by what makes it the
# gradient: among all directions, f grows fastest along grad f, at the rate
# |grad f|. Rates along directions are taken numerically.
m = mpmath


def steepest(rng):
    f = rng.choice(FUNCTIONS)
    x, y = m.mpf(rng.uniform(-2, 2)), m.mpf(rng.uniform(-2, 2))
    gx, gy = m.diff(f, (x, y), (1, 0)), m.diff(f, (x, y), (0, 1))
    rate = lambda phi: m.diff(lambda t: f(x + t*m.cos(phi), y + t*m.sin(phi)), 0)
    # The steepest direction found by maximising the rate over φ.
    start = max((2*m.pi*k/16 for k in range(16)), key=rate)
    best = m.findroot(lambda phi: m.diff(rate, phi), start)
    return m.matrix([rate(best)*m.cos(best), rate(best)*m.sin(best)]), m.matrix([gx, gy])


def close(pair):
    a, b = pair
    return m.norm(a - b) <= 1e-12*max(1, m.norm(b)) or f'{a.T} ≠ {b.T}'


check("grad f(x, y) = (∂f/∂x) i⃗ + (∂f/∂y) j⃗", lambda rng: close(steepest(rng)), samples=6)
