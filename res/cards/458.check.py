from cardcheck import *
from fractions import Fraction


def sum_and_multiple(fn):
    """The smaller number (in hundredths) and the larger one made of k of
    it added up: fn(和, 倍数, 小数, 大数)."""
    def draw(rng):
        small, k = Fraction(rng.randint(1, 10000), 100), rng.randint(1, 20)
        big = sum([small] * k, Fraction(0))
        return fn(small + big, k, small, big)
    return draw


check("和 ÷ (倍数 + 1) = 小数", sum_and_multiple(lambda s, k, small, big: (s / (k + 1), small)))
check("小数 × 倍数 = 大数", sum_and_multiple(lambda s, k, small, big: (small * k, big)))
