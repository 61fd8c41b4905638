from cardcheck import *

# The curve (a cos t + bt, c sin t, kt + dt²) has |P″| ≤ √(a² + c² + 4d²), so a
# line through M touching it keeps P(t₀ + h) within ½·√(a² + c² + 4d²)·h² of
# itself; a line in any other direction is about |P′|h away. The card's line:
# the points where the three quotients have one common value λ.
m = mpmath


def curve(rng):
    a, b, c, k, d = (rng.uniform(-3, 3) for _ in range(5))
    P = [lambda t: a*m.cos(t) + b*t, lambda t: c*m.sin(t), lambda t: k*t + d*t**2]
    return P, m.sqrt(a**2 + c**2 + 4*d**2)


def tangent_line(rng):
    P, bend = curve(rng)
    t0, h = m.mpf(rng.uniform(-3, 3)), m.mpf(10**rng.uniform(-4, -2))
    M = m.matrix([f(t0) for f in P])
    derivative = [m.diff(f, t0) for f in P]  # φ′(t₀), ψ′(t₀), ω′(t₀)

    def on_line(lam):  # (x − x₀)/φ′(t₀) = (y − y₀)/ψ′(t₀) = (z − z₀)/ω′(t₀) = λ
        return m.matrix([M[i] + lam*derivative[i] for i in range(3)])
    Q = m.matrix([f(t0 + h) for f in P])
    d = on_line(1) - on_line(0)
    gap = m.norm(m.matrix([(Q - M)[1]*d[2] - (Q - M)[2]*d[1], (Q - M)[2]*d[0] - (Q - M)[0]*d[2],
                           (Q - M)[0]*d[1] - (Q - M)[1]*d[0]]))/m.norm(d)
    return gap <= bend*h**2/2*(1 + 1e-9) or f'P(t₀ + h) is {m.nstr(gap, 5)} from the line (h={m.nstr(h, 3)})'


check("(x − x₀)/φ′(t₀) = (y − y₀)/ψ′(t₀) = (z − z₀)/ω′(t₀)", tangent_line, samples=12)
