from cardcheck import *
from multivariable import SURFACES

# Surfaces F = 0 with a known parametrisation P(u, v): the card's n⃗ must be
# perpendicular to both tangent vectors ∂P/∂u and ∂P/∂v at M, and not zero.
# Derivatives are numerical.
m = mpmath


def normal(rng):
    F, P = rng.choice(SURFACES)
    u, v = m.mpf(rng.uniform(0.2, 2.9)), m.mpf(rng.uniform(-3, 3))
    M = P(u, v)
    if abs(F(*M)) > 1e-20:
        return 'M is not on the surface'
    n = m.matrix([m.diff(F, M, tuple(int(i == k) for i in range(3))) for k in range(3)])
    Pu = m.matrix([m.diff(lambda s: P(s, v)[i], u) for i in range(3)])
    Pv = m.matrix([m.diff(lambda s: P(u, s)[i], v) for i in range(3)])
    if m.norm(n) < 1e-6:
        return 'n⃗ = 0'
    worst = max(abs((n.T*Pu)[0])/m.norm(Pu), abs((n.T*Pv)[0])/m.norm(Pv))/m.norm(n)
    return worst < 1e-20 or 'n⃗ is not perpendicular to the surface'


check("n⃗ = {F_x(x₀, y₀, z₀), F_y(x₀, y₀, z₀), F_z(x₀, y₀, z₀)}", normal, samples=12)
