from fractions import Fraction as Q

from cardcheck import *

# Exact fractions, so that parallel and perpendicular lines come out exactly.
SLOPES = [Q(n, d) for n in range(-3, 4) for d in (1, 2, 3)]


def parallel(value):
    """value(x, y) = ax + by + c of l₂, read at two points (x, y) of l₁: the
    lines are parallel and apart when it is the same non-zero number at both."""
    def test(p1, p2):
        v1, v2 = value(*p1), value(*p2)
        return v1 == v2 != 0
    return test


def perpendicular(u, v):
    """Directions u and v meet at a right angle (Pythagoras)."""
    return (u[0] + v[0])**2 + (u[1] + v[1])**2 == u[0]**2 + u[1]**2 + v[0]**2 + v[1]**2


def by_slopes(rng):
    k1, b1 = rng.choice(SLOPES), Q(rng.randint(-3, 3))
    k2 = rng.choice((k1, -1 / k1 if k1 else 0, rng.choice(SLOPES)))
    b2 = Q(rng.randint(-3, 3))
    on_l1 = [(x, k1 * x + b1) for x in (Q(0), Q(1))]
    par = parallel(lambda x, y: k2 * x - y + b2)(*on_l1)
    perp = perpendicular((1, k1), (1, k2))
    if par != (k1 == k2 and b1 != b2):
        return f'k₁ = {k1}, b₁ = {b1}, k₂ = {k2}, b₂ = {b2}: parallel is {par}'
    if perp != (k1 * k2 == -1):
        return f'k₁ = {k1}, k₂ = {k2}: perpendicular is {perp}'
    return True


def nonzero(rng):
    return Q(rng.choice((-4, -3, -2, -1, 1, 2, 3, 4)))


def by_coefficients(rng):
    A1, B1, C1 = nonzero(rng), nonzero(rng), nonzero(rng)
    mu = nonzero(rng) / 2
    A2, B2, C2 = rng.choice(((mu * A1, mu * B1, rng.choice((mu * C1, nonzero(rng)))),
                             (-mu * B1, mu * A1, nonzero(rng)),
                             (nonzero(rng), nonzero(rng), nonzero(rng))))
    on_l1 = [(x, -(A1 * x + C1) / B1) for x in (Q(0), Q(1))]
    par = parallel(lambda x, y: A2 * x + B2 * y + C2)(*on_l1)
    perp = perpendicular((B1, -A1), (B2, -A2))
    if par != (A1 / A2 == B1 / B2 != C1 / C2):
        return f'l₁: {A1}, {B1}, {C1}, l₂: {A2}, {B2}, {C2}: parallel is {par}'
    if perp != (A1 * A2 + B1 * B2 == 0):
        return f'l₁: {A1}, {B1}, l₂: {A2}, {B2}: perpendicular is {perp}'
    return True


check("(1) ① l₁ ∥ l₂ ⇔ k₁ = k₂, b₁ ≠ b₂；② l₁ ⊥ l₂ ⇔ k₁k₂ = −1", by_slopes, samples=40)
check("(2) ① l₁ ∥ l₂ ⇔ A₁/A₂ = B₁/B₂ ≠ C₁/C₂；② l₁ ⊥ l₂ ⇔ A₁A₂ + B₁B₂ = 0（各系数均不为零）",
      by_coefficients, samples=40)
