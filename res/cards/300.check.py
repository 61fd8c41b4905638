from cardcheck import *

# The normal plane at M is where the points Q lie for which M is a stationary
# point of the distance to the curve: d/dt |P(t) − Q|² = 0 at t₀. The points Q
# of the card's plane are taken by choosing x and y and solving its equation
# for z; derivatives are numerical.
m = mpmath


def normal_plane(rng):
    a, b, c, k, d = (rng.uniform(-3, 3) for _ in range(5))
    P = [lambda t: a*m.cos(t) + b*t, lambda t: c*m.sin(t), lambda t: k*t + d*t**2]
    t0 = m.mpf(rng.uniform(-3, 3))
    x0, y0, z0 = (f(t0) for f in P)
    dphi, dpsi, domega = (m.diff(f, t0) for f in P)
    if abs(domega) < 0.1:
        return True
    x, y = x0 + rng.uniform(-3, 3), y0 + rng.uniform(-3, 3)
    # φ′(t₀)(x − x₀) + ψ′(t₀)(y − y₀) + ω′(t₀)(z − z₀) = 0
    z = z0 - (dphi*(x - x0) + dpsi*(y - y0))/domega
    rate = m.diff(lambda t: (P[0](t) - x)**2 + (P[1](t) - y)**2 + (P[2](t) - z)**2, t0)
    return rate, 0


check("φ′(t₀)(x − x₀) + ψ′(t₀)(y − y₀) + ω′(t₀)(z − z₀) = 0", normal_plane, samples=12)
