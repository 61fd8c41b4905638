from fractions import Fraction as Q

from cardcheck import *


def lines(rng, a, b):
    """Ax + By + C = 0: tangents at rational points, the same moved, and others."""
    u = Q(rng.randint(-5, 5), rng.randint(1, 5))
    x0, y0 = a * (1 - u * u) / (1 + u * u), b * 2 * u / (1 + u * u)
    m = Q(rng.choice((-3, -2, -1, 1, 2, 3)))
    A, B, C = m * x0 / a**2, m * y0 / b**2, -m
    kind = rng.randint(0, 2)
    if kind == 1:
        C += rng.choice((-1, 1)) * Q(1, rng.randint(1, 4))
    elif kind == 2:
        A, B, C = (Q(rng.randint(-6, 6)) for _ in range(3))
        if A == B == 0:
            B = Q(1)
    return A, B, C


def touches(a, b, A, B, C):
    """One common point: Δ = 0 once y (or x, for B = 0) is eliminated."""
    if B == 0:
        return (C / A)**2 == a * a
    qa, qb, qc = b * b * B * B + a * a * A * A, 2 * a * a * A * C, a * a * (C * C - b * b * B * B)
    return qb * qb - 4 * qa * qc == 0


def tangency(rng):
    a = Q(rng.randint(2, 6))
    b = Q(rng.randint(1, int(a) - 1))
    A, B, C = lines(rng, a, b)
    found, stated = touches(a, b, A, B, C), A * A * a * a + B * B * b * b == C * C
    return True if found == stated else f'a = {a}, b = {b}, line {A}, {B}, {C}: touches is {found}'


check("(3) 椭圆 x²/a² + y²/b² = 1 (a > b > 0) 与直线 Ax + By + C = 0 相切 ⇔ A²a² + B²b² = C²",
      tangency, samples=40)
