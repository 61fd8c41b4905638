from cardcheck import *
from figures import near, perimeter, placed, shoelace
from legend import word_forms

by_legend = word_forms(__file__)


def circle(fn, corners=4000):
    """A circle drawn anywhere as a polygon of many corners; its centre,
    radius r and diameter d are measured from the corners."""
    def draw(rng):
        radius = rng.uniform(0.5, 20)
        t = numpy.arange(corners) * (2 * math.pi / corners)
        P = placed(rng, numpy.column_stack([radius * numpy.cos(t), radius * numpy.sin(t)]))
        centre = P.mean(axis=0)
        r = numpy.linalg.norm(P[0] - centre)
        d = max(numpy.linalg.norm(P - P[0], axis=1))
        return fn(P, d, r)
    return draw


by_legend("S=面积, C=周长, π, d=直径, r=半径: 周长 = 直径 × π = 2 × π × 半径 即 C = dπ = 2rπ",
          "周长 = 直径*pi = 2*pi*半径", "C = d*pi = 2*r*pi")
check("周长 = 直径 × π = 2 × π × 半径, C = dπ = 2rπ",
      circle(lambda P, d, r: near(perimeter(P), d * math.pi, 2 * r * math.pi, tolerance=1e-5)))
check("面积 = 半径 × 半径 × π", circle(lambda P, d, r: near(shoelace(P), r * r * math.pi, tolerance=1e-5)))
