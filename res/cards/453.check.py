from cardcheck import *
from figures import distance_to_line, placed, shoelace
from legend import word_forms

by_legend = word_forms(__file__)


def trapezoid(rng):
    """A trapezoid with parallel sides a (top) and b (bottom), the top
    shifted sideways at random; a, b and the height h are measured."""
    top, bottom, high = rng.uniform(0.5, 15), rng.uniform(0.5, 15), rng.uniform(0.5, 10)
    shift = rng.uniform(-10, 10)
    P = placed(rng, [(0, 0), (bottom, 0), (shift + top, high), (shift, high)])
    a, b = numpy.linalg.norm(P[2] - P[3]), numpy.linalg.norm(P[1] - P[0])
    return shoelace(P), a, b, distance_to_line(P[3], P[0], P[1])


by_legend("s=面积, a=上底, b=下底, h=高: 面积 = (上底 + 下底) × 高 ÷ 2 即 s = (a + b) × h ÷ 2",
          "面积 = (上底 + 下底)*高/2", "s = (a + b)*h/2")
check("面积 = (上底 + 下底) × 高 ÷ 2, s = (a + b) × h ÷ 2",
      lambda rng: (lambda s, a, b, h: (s, (a + b) * h / 2))(*trapezoid(rng)))
