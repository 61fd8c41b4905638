from fractions import Fraction as Q

from cardcheck import *

# Exact fractions; normals of rational length let tangent lines come up.
NORMALS = [(3, 4), (4, -3), (0, 1), (1, 0), (-5, 12), (6, 8), (1, 1), (2, -1), (0, 3)]
NAMES = {-1: '相离', 0: '相切', 1: '相交'}


def sign(v):
    return (v > 0) - (v < 0)


def positions(rng):
    a, b, r = Q(rng.randint(-3, 3)), Q(rng.randint(-3, 3)), Q(rng.randint(1, 4))
    A, B = (Q(v) for v in rng.choice(NORMALS))
    n = math.isqrt(int(A * A + B * B))
    if n * n == A * A + B * B and rng.random() < 0.5:
        C = rng.choice((-1, 1)) * r * n - A * a - B * b
    else:
        C = Q(rng.randint(-15, 15))
    # d against r, squared.
    by_distance = sign(r * r * (A * A + B * B) - (A * a + B * b + C)**2)
    # Δ of the quadratic left when y (or, on a vertical line, x) is eliminated.
    if B:
        k = C + b * B
        qa, qb, qc = A * A + B * B, 2 * A * k - 2 * a * B * B, a * a * B * B + k * k - r * r * B * B
    else:
        qa, qb, qc = Q(1), -2 * b, b * b + (C / A + a)**2 - r * r
    by_delta = sign(qb * qb - 4 * qa * qc)
    # The common points, walking along the line from one of its points.
    px, py = (Q(0), -C / B) if B else (-C / A, Q(0))
    ux, uy = -B, A
    ta, tb, tc = ux * ux + uy * uy, 2 * (ux * (px - a) + uy * (py - b)), (px - a)**2 + (py - b)**2 - r * r
    common = sign(tb * tb - 4 * ta * tc) + 1
    found = {0: '相离', 1: '相切', 2: '相交'}[common]
    if NAMES[by_distance] != found or NAMES[by_delta] != found:
        return (f'line {A}x + {B}y + {C} = 0, circle ({a}, {b}), r = {r}: '
                f'{common} common points, d says {NAMES[by_distance]}, Δ says {NAMES[by_delta]}')
    return True


check("d > r ⇔ 相离 ⇔ Δ < 0；d = r ⇔ 相切 ⇔ Δ = 0；d < r ⇔ 相交 ⇔ Δ > 0（d = |Aa + Bb + C|/√(A² + B²)）",
      positions, samples=40)
