from cardcheck import *
from multivariable import SURFACES

# Surfaces F = 0 with a known parametrisation P(u, v). The normal line at M
# is where the points Q lie for which M is a stationary point of the distance
# to the surface: ∂/∂u |P − Q|² = ∂/∂v |P − Q|² = 0 at (u₀, v₀). The points Q
# of the card's line are taken by choosing x and solving its equalities for y
# and z; derivatives are numerical.
m = mpmath


def normal_line(rng):
    F, P = rng.choice(SURFACES)
    u0, v0 = m.mpf(rng.uniform(0.2, 2.9)), m.mpf(rng.uniform(-3, 3))
    x0, y0, z0 = P(u0, v0)
    Fx, Fy, Fz = (m.diff(F, (x0, y0, z0), tuple(int(i == k) for i in range(3))) for k in range(3))
    if abs(Fx) < 0.05:
        return True
    x = x0 + rng.uniform(-2, 2)
    # (x − x₀)/F_x = (y − y₀)/F_y = (z − z₀)/F_z, solved for y and z
    y, z = y0 + Fy*(x - x0)/Fx, z0 + Fz*(x - x0)/Fx
    far = lambda u, v: sum((c - q)**2 for c, q in zip(P(u, v), (x, y, z)))
    rates = [m.diff(far, (u0, v0), order) for order in [(1, 0), (0, 1)]]
    return max(abs(r) for r in rates) < 1e-20 or 'M is not the foot of the perpendicular from Q'


check("(x − x₀)/F_x(x₀, y₀, z₀) = (y − y₀)/F_y(x₀, y₀, z₀) = (z − z₀)/F_z(x₀, y₀, z₀)", normal_line, samples=12)
