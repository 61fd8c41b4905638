from cardcheck import *


def three(rng):
    return [numpy.array([rng.uniform(-5, 5) for _ in range(3)]) for _ in range(3)]


def cos_angle(x, y):
    """cos⟨x, y⟩ from the triangle O, X, Y (law of cosines)."""
    o = numpy.zeros(3)
    lx, ly, lxy = math.dist(o, x), math.dist(o, y), math.dist(x, y)
    return (lx * lx + ly * ly - lxy * lxy) / (2 * lx * ly)


def by_products(rng):
    a, b, c = three(rng)
    s = a + b + c
    return (s @ s, a @ a + b @ b + c @ c + 2 * a @ b + 2 * b @ c + 2 * c @ a)


def by_angles(rng):
    a, b, c = three(rng)
    s = a + b + c
    L = numpy.linalg.norm
    return (s @ s, a @ a + b @ b + c @ c + 2 * L(a) * L(b) * cos_angle(a, b)
            + 2 * L(b) * L(c) * cos_angle(b, c) + 2 * L(c) * L(a) * cos_angle(c, a))


check("(a⃗ + b⃗ + c⃗)² = a⃗² + b⃗² + c⃗² + 2a⃗·b⃗ + 2b⃗·c⃗ + 2c⃗·a⃗", by_products)
check("(a⃗ + b⃗ + c⃗)² = a⃗² + b⃗² + c⃗² + 2|a⃗||b⃗|cos⟨a⃗, b⃗⟩ + 2|b⃗||c⃗|cos⟨b⃗, c⃗⟩ + 2|c⃗||a⃗|cos⟨c⃗, a⃗⟩", by_angles)
