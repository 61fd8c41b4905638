from fractions import Fraction as Q

from cardcheck import *


def point(A, B, c):
    """A point of Ax + By + c = 0."""
    return (-c / A, Q(0)) if A else (Q(0), -c / B)


def parallel_family(rng):
    # Exact fractions, so that λ = C comes up exactly.
    A, B, C = (Q(rng.randint(-4, 4)) for _ in range(3))
    if A == B == 0:
        A = Q(1)
    lam = rng.choice((C, Q(rng.randint(-4, 4))))
    # Ax + By + λ = 0 runs along (−B, A), as l does: its value along l is constant,
    # and the two lines are apart when that constant is not 0.
    x, y = point(A, B, C)
    values = {A * (x - t * B) + B * (y + t * A) + lam for t in (Q(0), Q(1), Q(rng.randint(2, 9)))}
    if len(values) != 1:
        return 'Ax + By + λ = 0 crosses l'
    apart = values.pop() != 0
    return True if apart == (lam != C) else f'A = {A}, B = {B}, C = {C}, λ = {lam}: apart is {apart}'


def perpendicular_family(rng):
    A, B, C, lam = (rng.choice((-1, 1)) * rng.uniform(0.2, 5) for _ in range(4))
    # Two points of each line; their directions meet at a right angle.
    x1, x2 = rng.uniform(-5, 5), rng.uniform(-5, 5)
    l = [(x, -(A * x + C) / B) for x in (x1, x2)]
    m = [(x, (B * x + lam) / A) for x in (x1, x2)]
    u = (l[1][0] - l[0][0], l[1][1] - l[0][1])
    v = (m[1][0] - m[0][0], m[1][1] - m[0][1])
    cosine = (u[0] * v[0] + u[1] * v[1]) / (math.hypot(*u) * math.hypot(*v))
    if abs(cosine) > 1e-9:
        return f'the lines meet at cos = {cosine:.3g}'
    # Every line perpendicular to l, through any point (x₀, y₀), is a member.
    x0, y0 = rng.uniform(-5, 5), rng.uniform(-5, 5)
    lam = A * y0 - B * x0
    t = rng.uniform(-5, 5)
    x, y = x0 + t * A, y0 + t * B
    return (B * x - A * y + lam, 0)


check("(3) 平行直线系 Ax + By + λ = 0 (λ ≠ C)", parallel_family, samples=20)
check("(4) 垂直直线系 Bx − Ay + λ = 0 (A ≠ 0, B ≠ 0)", perpendicular_family)
