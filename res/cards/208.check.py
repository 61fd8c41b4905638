from fractions import Fraction as Q

from cardcheck import *

# Exact fractions: the second centre at a whole distance along a unit of rational coordinates.
UNITS = [(Q(1), Q(0)), (Q(0), Q(1)), (Q(3, 5), Q(4, 5)), (Q(-4, 5), Q(3, 5)), (Q(-1), Q(0))]


def common_points(d, r1, r2):
    if d == 0:
        return 0
    x = (d * d + r1 * r1 - r2 * r2) / (2 * d)
    h2 = r1 * r1 - x * x
    return 2 if h2 > 0 else 1 if h2 == 0 else 0


def common_tangents(d, r1, r2):
    """Lines n·X = p (|n| = 1) at the distances r₁ from O₁ = 0 and r₂ from O₂:
    for signs s₁, s₂, cos∠(n, O₁O₂) = (s₂r₂ − s₁r₁)/d; (n, p) and (−n, −p) are one line."""
    if d == 0:
        return 0
    count = 0
    for s1 in (-1, 1):
        for s2 in (-1, 1):
            c = abs(s2 * r2 - s1 * r1)
            count += 2 if c < d else 1 if c == d else 0
    return count // 2


def relation(rng):
    e = rng.choice(UNITS)
    d, r1, r2 = rng.randint(0, 9), rng.randint(1, 5), rng.randint(1, 5)
    stated = [(d > r1 + r2, '外离', 4), (d == r1 + r2, '外切', 3), (abs(r1 - r2) < d < r1 + r2, '相交', 2),
              (0 < d == abs(r1 - r2), '内切', 1), (0 <= d < abs(r1 - r2), '内含', 0)]
    holding = [(name, tangents) for cond, name, tangents in stated if cond]
    if d == 0 and r1 == r2:
        # One circle: no position applies.
        return holding == [] or f'equal circles with d = 0: the card says {holding}'
    o2 = (d * e[0], d * e[1])
    dist = math.isqrt(int(o2[0]**2 + o2[1]**2))
    points = common_points(dist, Q(r1), Q(r2))
    # Is the smaller circle inside the larger? Try a point of it (not the point of contact).
    (cs, rs), (cb, rb) = sorted([((Q(0), Q(0)), r1), (o2, r2)], key=lambda c: c[1])
    t = rng.uniform(0.3, 6)
    px, py = float(cs[0]) + rs * math.cos(t), float(cs[1]) + rs * math.sin(t)
    inside = (px - float(cb[0]))**2 + (py - float(cb[1]))**2 < rb * rb
    found = {(0, False): '外离', (1, False): '外切', (1, True): '内切', (0, True): '内含'}.get(
        (points, inside), '相交' if points == 2 else None)
    tangents = common_tangents(Q(d), Q(r1), Q(r2))
    if holding != [(found, tangents)]:
        return f'd = {d}, r₁ = {r1}, r₂ = {r2}: {found}, {tangents} common tangents; the card says {holding}'
    return True


check("d > r₁ + r₂ ⇔ 外离 ⇔ 4 条公切线；d = r₁ + r₂ ⇔ 外切 ⇔ 3 条；|r₁ − r₂| < d < r₁ + r₂ ⇔ 相交 ⇔ 2 条；"
      "0 < d = |r₁ − r₂| ⇔ 内切 ⇔ 1 条；0 ≤ d < |r₁ − r₂| ⇔ 内含 ⇔ 无公切线", relation, samples=80)
