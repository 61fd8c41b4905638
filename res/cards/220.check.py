from fractions import Fraction as Q

from cardcheck import *


def lines(rng, a, b):
    """Ax + By + C = 0: tangents at rational points, the asymptotes and their
    parallels, tangents moved, and others."""
    u = Q(rng.choice((-4, -3, -2, 2, 3, 4)), rng.randint(1, 5))
    if abs(u) == 1:
        u = Q(1, 2)
    x0, y0 = a * (1 + u * u) / (1 - u * u), b * 2 * u / (1 - u * u)
    m = Q(rng.choice((-3, -2, -1, 1, 2, 3)))
    kind = rng.randint(0, 3)
    if kind == 0:
        return m * x0 / a**2, -m * y0 / b**2, -m
    if kind == 1:
        return m * x0 / a**2, -m * y0 / b**2, -m + Q(1, rng.randint(1, 4))
    if kind == 2:
        return m * b, rng.choice((-1, 1)) * m * a, rng.choice((Q(0), Q(rng.randint(-4, 4))))
    A, B, C = (Q(rng.randint(-6, 6)) for _ in range(3))
    return (A, B, C) if A or B else (A, Q(1), C)


def touches(a, b, A, B, C):
    """The line is a tangent: a double root once y (or x, for B = 0) is eliminated;
    lines along the asymptotes meet the curve once at most, without touching."""
    if B == 0:
        return (C / A)**2 == a * a
    qa, qb, qc = b * b * B * B - a * a * A * A, -2 * a * a * A * C, -a * a * (C * C + b * b * B * B)
    return qa != 0 and qb * qb - 4 * qa * qc == 0


def tangency(rng):
    a, b = Q(rng.randint(1, 6)), Q(rng.randint(1, 6))
    A, B, C = lines(rng, a, b)
    found = touches(a, b, A, B, C)
    # C ≠ 0: the asymptotes bx ± ay = 0 meet A²a² − B²b² = C² = 0 but never the curve.
    stated = A * A * a * a - B * B * b * b == C * C != 0
    return True if found == stated else f'a = {a}, b = {b}, line {A}, {B}, {C}: touches is {found}'


check("(3) 双曲线 x²/a² − y²/b² = 1 (a > 0, b > 0) 与直线 Ax + By + C = 0 相切 ⇔ A²a² − B²b² = C² ≠ 0",
      tangency, samples=40)
