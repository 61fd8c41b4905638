from cardcheck import *


def distance(rng):
    """A and B at distances r₁, r₂ from O, in directions t₁, t₂: the
    triangle OAB gives |AB|² = r₁² + r₂² − 2r₁r₂ cos(t₁ − t₂)."""
    r1, t1, r2, t2 = rng.uniform(0, 5), rng.uniform(-4, 4), rng.uniform(0, 5), rng.uniform(-4, 4)
    x1, y1, x2, y2 = r1 * math.cos(t1), r1 * math.sin(t1), r2 * math.cos(t2), r2 * math.sin(t2)
    d = math.sqrt(max(0.0, r1 ** 2 + r2 ** 2 - 2 * r1 * r2 * math.cos(t1 - t2)))
    AB = numpy.array([x2 - x1, y2 - y1])
    return (numpy.array([d, math.sqrt(numpy.dot(AB, AB))]),
            numpy.array([math.sqrt(numpy.dot(AB, AB)), math.sqrt((x2 - x1) ** 2 + (y2 - y1) ** 2)]))


check("d_(A,B) = |AB⃗| = √(AB⃗·AB⃗) = √((x₂ − x₁)² + (y₂ − y₁)²)", distance)
