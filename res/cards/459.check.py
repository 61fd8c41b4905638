from cardcheck import *
from fractions import Fraction


def difference_and_multiple(fn):
    """The smaller number (in hundredths) and the larger one made of k ≥ 2
    of it added up: fn(差, 倍数, 小数, 大数)."""
    def draw(rng):
        small, k = Fraction(rng.randint(1, 10000), 100), rng.randint(2, 20)
        big = sum([small] * k, Fraction(0))
        return fn(big - small, k, small, big)
    return draw


check("差 ÷ (倍数 − 1) = 小数", difference_and_multiple(lambda d, k, small, big: (d / (k - 1), small)))
check("小数 × 倍数 = 大数", difference_and_multiple(lambda d, k, small, big: (small * k, big)))
