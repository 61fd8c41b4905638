from cardcheck import *
from fractions import Fraction


def multiple(fn):
    """The 1-fold amount x (in hundredths) taken k times over, added up:
    fn(1 倍数, 倍数, 几倍数)."""
    def draw(rng):
        x, k = Fraction(rng.randint(1, 10000), 100), rng.randint(1, 30)
        many = 0
        for _ in range(k):
            many += x
        return fn(x, k, many)
    return draw


check("1 倍数 × 倍数 = 几倍数", multiple(lambda x, k, y: (x * k, y)))
check("几倍数 ÷ 1 倍数 = 倍数", multiple(lambda x, k, y: (y / x, k)))
check("几倍数 ÷ 倍数 = 1 倍数", multiple(lambda x, k, y: (y / k, x)))
