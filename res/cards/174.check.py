from cardcheck import *


def angle(rng):
    """θ, the angle between a⃗ and b⃗, from each vector's own direction."""
    r1, t1, r2, t2 = rng.uniform(0.1, 5), rng.uniform(-4, 4), rng.uniform(0.1, 5), rng.uniform(-4, 4)
    a = numpy.array([r1 * math.cos(t1), r1 * math.sin(t1)])
    b = numpy.array([r2 * math.cos(t2), r2 * math.sin(t2)])
    (x1, y1), (x2, y2) = a, b
    cos_theta = math.cos(t1 - t2)
    by_vectors = numpy.dot(a, b) / (numpy.linalg.norm(a) * numpy.linalg.norm(b))
    by_coordinates = (x1 * x2 + y1 * y2) / (math.sqrt(x1 ** 2 + y1 ** 2) * math.sqrt(x2 ** 2 + y2 ** 2))
    return numpy.array([cos_theta, by_vectors]), numpy.array([by_vectors, by_coordinates])


check("cos θ = a⃗·b⃗/(|a⃗|·|b⃗|) = (x₁x₂ + y₁y₂)/(√(x₁² + y₁²)·√(x₂² + y₂²))", angle)
