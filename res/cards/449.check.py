from cardcheck import *
from figures import perimeter, placed, shoelace
from legend import word_forms

by_legend = word_forms(__file__)


def rectangle(fn):
    """A rectangle drawn anywhere; its length a and width b are measured
    from its corners."""
    def draw(rng):
        long, wide = rng.uniform(0.5, 20), rng.uniform(0.5, 20)
        P = placed(rng, [(0, 0), (long, 0), (long, wide), (0, wide)])
        return fn(numpy.linalg.norm(P[1] - P[0]), numpy.linalg.norm(P[2] - P[1]), P)
    return draw


by_legend("C=周长, S=面积, a=长, b=宽: 周长 = (长 + 宽) × 2 即 C = 2(a + b)", "周长 = (长 + 宽)*2", "C = 2*(a + b)")
by_legend("C=周长, S=面积, a=长, b=宽: 面积 = 长 × 宽 即 S = ab", "面积 = 长*宽", "S = a*b")
check("周长 = (长 + 宽) × 2, C = 2(a + b)", rectangle(lambda a, b, P: (perimeter(P), 2 * (a + b))))
check("面积 = 长 × 宽, S = ab", rectangle(lambda a, b, P: (shoelace(P), a * b)))
