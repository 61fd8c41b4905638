from cardcheck import *


def opposite_edges(rng):
    A, B, C, D = (numpy.array([rng.uniform(-5, 5) for _ in range(3)]) for _ in range(4))
    # Move BD to start at A (D′ = A + BD⃗); the angle CAD′ from the triangle's
    # sides, taken acute since AC and BD are lines.
    D2 = A + (D - B)
    ac, ad, cd = math.dist(A, C), math.dist(A, D2), math.dist(C, D2)
    cos_theta = abs(ac * ac + ad * ad - cd * cd) / (2 * ac * ad)
    d = math.dist
    stated = abs((d(A, B)**2 + d(C, D)**2) - (d(B, C)**2 + d(D, A)**2)) / (2 * d(A, C) * d(B, D))
    return (stated, cos_theta)


check("四面体 ABCD 中 AC 与 BD 所成的角 θ：cos θ = |(AB² + CD²) − (BC² + DA²)|/(2AC·BD)", opposite_edges)
