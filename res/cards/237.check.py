from cardcheck import *


def shoelace(points):
    return abs(sum(x1 * y2 - x2 * y1 for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]))) / 2


def projection(rng):
    # A polygon (u, v) in a plane through the horizontal e₁ that rises at
    # the acute angle θ; S′ is the area of its shadow on z = 0.
    k = rng.randint(3, 8)
    angles = sorted(rng.uniform(0, 2 * math.pi) for _ in range(k))
    poly = [(rng.uniform(1, 4) * math.cos(t), rng.uniform(1, 4) * math.sin(t)) for t in angles]
    theta, psi = rng.uniform(0.05, 1.5), rng.uniform(0, 2 * math.pi)
    e1 = numpy.array([math.cos(psi), math.sin(psi), 0])
    e2 = numpy.array([-math.sin(psi) * math.cos(theta), math.cos(psi) * math.cos(theta), math.sin(theta)])
    lift = numpy.array([rng.uniform(-3, 3) for _ in range(3)])
    space = [lift + u * e1 + v * e2 for u, v in poly]
    S, S2 = shoelace(poly), shoelace([(p[0], p[1]) for p in space])
    return (S, S2 / math.cos(theta))


check("S = S′/cos θ", projection)
