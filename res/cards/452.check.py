from cardcheck import *
from figures import distance_to_line, placed, shoelace
from legend import word_forms

by_legend = word_forms(__file__)


def parallelogram(rng):
    """A parallelogram on random sides; its base a is the first side and
    its height h the distance from the opposite side to the base line."""
    u = numpy.array([rng.uniform(0.5, 15), 0.0])
    v = numpy.array([rng.uniform(-10, 10), rng.uniform(0.5, 10)])
    P = placed(rng, [(0, 0), u, u + v, v])
    return shoelace(P), numpy.linalg.norm(P[1] - P[0]), distance_to_line(P[3], P[0], P[1])


by_legend("s=面积, a=底, h=高: 面积 = 底 × 高 即 s = ah", "面积 = 底*高", "s = a*h")
check("面积 = 底 × 高, s = ah", lambda rng: (lambda s, a, h: (s, a * h))(*parallelogram(rng)))
