from cardcheck import *
from figures import triangle


def circumradius(A, B, C):
    """The distance from the corners to the point as far from all three
    (where the perpendicular bisectors meet)."""
    M = numpy.array([B - A, C - A])
    centre = numpy.linalg.solve(M, [numpy.dot(B, B) - numpy.dot(A, A), numpy.dot(C, C) - numpy.dot(A, A)]) / 2
    assert numpy.isclose(numpy.linalg.norm(centre - B), numpy.linalg.norm(centre - C))
    return numpy.linalg.norm(centre - A)


def sines(rng):
    corners, (a, b, c), (A, B, C) = triangle(rng)
    ratios = [a / math.sin(A), b / math.sin(B), c / math.sin(C), 2 * circumradius(*corners)]
    return bool(numpy.allclose(ratios, ratios[0], rtol=1e-10, atol=0)) or f'{ratios}'


check("a/sinA = b/sinB = c/sinC = 2R，其中 R 为三角形外接圆的半径", sines)
