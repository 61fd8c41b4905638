from cardcheck import *
from fractions import Fraction


def two_numbers(fn):
    """Two numbers (in hundredths), their sum and their difference:
    fn(和, 差, 大数, 小数)."""
    def draw(rng):
        x, y = (Fraction(rng.randint(-10000, 10000), 100) for _ in range(2))
        big, small = max(x, y), min(x, y)
        return fn(x + y, big - small, big, small)
    return draw


check("(和 + 差) ÷ 2 = 大数", two_numbers(lambda s, d, big, small: ((s + d) / 2, big)))
check("(和 − 差) ÷ 2 = 小数", two_numbers(lambda s, d, big, small: ((s - d) / 2, small)))
