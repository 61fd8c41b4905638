from cardcheck import *
from multivariable import SURFACES

# Surfaces F = 0 with a known parametrisation P(u, v). The card's plane
# touches the surface at M: its left side, along any curve P(u₀ + sα, v₀ + sβ)
# of the surface, vanishes at s = 0 with its first derivative (while the curve
# leaves M at a rate |αP_u + βP_v| ≠ 0). Derivatives are numerical.
m = mpmath


def tangent_plane(rng):
    F, P = rng.choice(SURFACES)
    u0, v0 = m.mpf(rng.uniform(0.2, 2.9)), m.mpf(rng.uniform(-3, 3))
    alpha, beta = m.mpf(rng.uniform(-1, 1)), m.mpf(rng.uniform(-1, 1))
    x0, y0, z0 = P(u0, v0)
    Fx, Fy, Fz = (m.diff(F, (x0, y0, z0), tuple(int(i == k) for i in range(3))) for k in range(3))

    def left(s):  # F_x(x − x₀) + F_y(y − y₀) + F_z(z − z₀) along the curve
        x, y, z = P(u0 + s*alpha, v0 + s*beta)
        return Fx*(x - x0) + Fy*(y - y0) + Fz*(z - z0)
    speed = m.norm(m.matrix([m.diff(lambda s: P(u0 + s*alpha, v0 + s*beta)[i], 0) for i in range(3)]))
    scale = m.norm(m.matrix([Fx, Fy, Fz]))*speed
    return abs(left(0)) + abs(m.diff(left, 0)) < 1e-20*scale or 'the plane cuts the surface at M'


check("F_x(x₀, y₀, z₀)(x − x₀) + F_y(x₀, y₀, z₀)(y − y₀) + F_z(x₀, y₀, z₀)(z − z₀) = 0",
      tangent_plane, samples=12)
