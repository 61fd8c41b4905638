from cardcheck import *


def turn(rng):
    q, r = numpy.linalg.qr(numpy.array([[rng.gauss(0, 1) for _ in range(3)] for _ in range(3)]))
    return q


def formula(A, B):
    (x1, y1, z1), (x2, y2, z2) = A, B
    return math.sqrt((x2 - x1)**2 + (y2 - y1)**2 + (z2 - z1)**2)


def ruler(rng):
    # B is s from A along a ruler laid in any direction (a turned x-axis).
    A = numpy.array([rng.uniform(-5, 5) for _ in range(3)])
    s = rng.uniform(-5, 5)
    B = A + turn(rng) @ numpy.array([s, 0, 0])
    AB = B - A
    if abs(math.sqrt(AB @ AB) - formula(A, B)) > 1e-12:
        return '√(AB⃗ · AB⃗) differs'
    return (formula(A, B), abs(s))


check("d = |AB⃗| = √(AB⃗ · AB⃗) = √((x₂ − x₁)² + (y₂ − y₁)² + (z₂ − z₁)²)", ruler)
