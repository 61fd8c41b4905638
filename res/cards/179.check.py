from cardcheck import *


def centroid(rng):
    """The medians from A and from B meet in G: solve A + s(M_a − A) = B + u(M_b − B)."""
    while True:
        A, B, C = (numpy.array([rng.uniform(-5, 5), rng.uniform(-5, 5)]) for _ in range(3))
        if abs((B - A)[0] * (C - A)[1] - (B - A)[1] * (C - A)[0]) > 1:   # not too flat
            break
    Ma, Mb = (B + C) / 2, (C + A) / 2
    s, _ = numpy.linalg.solve(numpy.column_stack([Ma - A, -(Mb - B)]), B - A)
    G = A + s * (Ma - A)
    (x1, y1), (x2, y2), (x3, y3) = A, B, C
    return numpy.array([(x1 + x2 + x3) / 3, (y1 + y2 + y3) / 3]), G


check("A(x₁, y₁)，B(x₂, y₂)，C(x₃, y₃)：△ABC的重心为G((x₁ + x₂ + x₃)/3, (y₁ + y₂ + y₃)/3)", centroid, samples=12)
