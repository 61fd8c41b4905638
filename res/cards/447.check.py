from cardcheck import *
from figures import perimeter, placed, shoelace
from legend import word_forms

by_legend = word_forms(__file__)


def square(fn):
    """A square drawn anywhere; its side a is measured from its corners."""
    def draw(rng):
        side = rng.uniform(0.5, 20)
        P = placed(rng, [(0, 0), (side, 0), (side, side), (0, side)])
        return fn(numpy.linalg.norm(P[1] - P[0]), P)
    return draw


by_legend("C=周长, S=面积, a=边长: 周长 = 边长 × 4 即 C = 4a", "周长 = 边长*4", "C = 4*a")
by_legend("C=周长, S=面积, a=边长: 面积 = 边长 × 边长 即 S = a × a", "面积 = 边长*边长", "S = a*a")
check("周长 = 边长 × 4, C = 4a", square(lambda a, P: (perimeter(P), 4 * a)))
check("面积 = 边长 × 边长, S = a × a", square(lambda a, P: (shoelace(P), a * a)))
