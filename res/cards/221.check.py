from fractions import Fraction as Q

from cardcheck import *


def parabola(rng):
    return rng.choice((-1, 1)) * rng.uniform(0.2, 5)


def tangent(rng):
    # P = (t²/(2p), t), where the curve runs along (t/p, 1).
    p, t = parabola(rng), rng.uniform(-5, 5)
    x0, y0 = t * t / (2 * p), t
    A, B, C = p, -y0, p * x0          # y₀y = p(x + x₀)
    if abs(A * x0 + B * y0 + C) > 1e-9:
        return 'P is not on its line'
    dx, dy = t / p, 1
    return ((-B * dy - A * dx) / (math.hypot(A, B) * math.hypot(dx, dy)), 0)


def chord(rng):
    p = parabola(rng)
    y0 = rng.uniform(-5, 5)
    x0 = y0 * y0 / (2 * p) - p * rng.uniform(0.1, 3)   # y₀² > 2px₀: outside
    # T = (t²/(2p), t) with PT along (t/p, 1): t²/2 − y₀t + px₀ = 0.
    for t in numpy.roots([0.5, -y0, p * x0]).real:
        tx, ty = t * t / (2 * p), t
        if abs((x0 - tx) - (y0 - ty) * t / p) > 1e-9:
            return 'T is no point of contact'
        if abs(y0 * ty - p * (tx + x0)) > 1e-9:
            return f'the point of contact ({tx:.4g}, {ty:.4g}) is off the line'
    return True


def tangency(rng):
    # Exact fractions: tangents at rational points, the same moved, lines along
    # the axis, and others.
    p = Q(rng.randint(1, 6), rng.randint(1, 3))
    t, m = Q(rng.randint(-6, 6), rng.randint(1, 3)), Q(rng.choice((-2, -1, 1, 3)))
    A, B, C = [(m * p, -m * t, m * t * t / 2), (m * p, -m * t, m * t * t / 2 + 1),
               (Q(0), Q(1), Q(rng.randint(-5, 5))),
               tuple(Q(rng.randint(-5, 5)) for _ in range(3))][rng.randint(0, 3)]
    if A == B == 0:
        B = Q(1)
    # Eliminating x: Ay² + 2pBy + 2pC = 0, a double root; for A = 0 one point, no tangent.
    found = A != 0 and (2 * p * B)**2 - 8 * p * A * C == 0
    stated = p * B * B == 2 * A * C
    return True if found == stated else f'p = {p}, line {A}, {B}, {C}: touches is {found}'


check("(1) 抛物线 y² = 2px 上一点 P(x₀, y₀) 处的切线 y₀y = p(x + x₀)", tangent)
check("(2) 过抛物线外一点 P(x₀, y₀) 所作两切线的切点弦 y₀y = p(x + x₀)", chord)
check("(3) 抛物线 y² = 2px (p > 0) 与直线 Ax + By + C = 0 相切 ⇔ pB² = 2AC", tangency, samples=40)
