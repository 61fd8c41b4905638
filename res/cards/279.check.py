from cardcheck import *
from linear import rotation

# Vectors are built from lengths and angles in a randomly turned orthonormal
# frame, so the coordinates on the card's right sides are not where the
# lengths and angles came from.


def distance(rng):
    m1 = numpy.array([rng.uniform(-9, 9) for _ in range(3)])
    d = rng.uniform(0, 12)
    e = rotation(rng)[:, 0]
    (x1, y1, z1), (x2, y2, z2) = m1, m1 + d*e
    return math.sqrt((x2 - x1)**2 + (y2 - y1)**2 + (z2 - z1)**2), d


check("d = |M₁M₂| = √((x₂ − x₁)² + (y₂ − y₁)² + (z₂ − z₁)²)", distance)


def projection(rng):
    """AB⃗ at the angle φ to the axis u through o; the projection is the signed
    distance between the feet of A and B on the axis."""
    o, (e, w, _) = numpy.array([rng.uniform(-5, 5) for _ in range(3)]), rotation(rng).T
    phi, length = rng.uniform(0, math.pi), rng.uniform(0, 9)
    a = numpy.array([rng.uniform(-5, 5) for _ in range(3)])
    b = a + length*(math.cos(phi)*e + math.sin(phi)*w)

    def foot(p):  # where the perpendicular from p meets the axis o + t·e
        return numpy.dot(p - o, e)
    return foot(b) - foot(a), length*math.cos(phi)


check("Prj_u AB⃗ = |AB⃗|·cos φ (φ: the angle between AB⃗ and the u axis)", projection)


def pair(rng):
    """a⃗ and b⃗ with the lengths |a⃗|, |b⃗| and the angle θ between them."""
    e1, e2, _ = rotation(rng).T
    la, lb, theta = rng.uniform(0, 6), rng.uniform(0, 6), rng.uniform(0, math.pi)
    return la*e1, lb*(math.cos(theta)*e1 + math.sin(theta)*e2), la, lb, theta


def scalar_product(rng):
    (ax, ay, az), (bx, by, bz), la, lb, theta = pair(rng)
    return la*lb*math.cos(theta), ax*bx + ay*by + az*bz


check("a⃗·b⃗ = |a⃗|·|b⃗| cos θ = a_x b_x + a_y b_y + a_z b_z", scalar_product)


def angle(rng):
    (ax, ay, az), (bx, by, bz), la, lb, theta = pair(rng)
    if la < 0.01 or lb < 0.01:
        return True
    return (ax*bx + ay*by + az*bz)/(math.sqrt(ax**2 + ay**2 + az**2)*math.sqrt(bx**2 + by**2 + bz**2)), \
        math.cos(theta)


check("cos θ = (a_x b_x + a_y b_y + a_z b_z)/(√(a_x² + a_y² + a_z²)·√(b_x² + b_y² + b_z²))", angle)
