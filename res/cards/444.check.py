from cardcheck import *
from fractions import Fraction


def bill(fn):
    """n things bought at u yuan each (u in fen), the bill added up item by
    item: fn(单价, 数量, 总价)."""
    def draw(rng):
        u, n = Fraction(rng.randint(1, 50000), 100), rng.randint(1, 40)
        items = [u] * n
        return fn(u, n, sum(items, Fraction(0)))
    return draw


check("单价 × 数量 = 总价", bill(lambda u, n, total: (u * n, total)))
check("总价 ÷ 单价 = 数量", bill(lambda u, n, total: (total / u, n)))
check("总价 ÷ 数量 = 单价", bill(lambda u, n, total: (total / n, u)))
