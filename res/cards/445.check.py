from cardcheck import *
from rates import at_rate


def trip(fn):
    """Moving at v km/h for t h; the distance is the integral of the speed
    over the time: fn(速度, 时间, 路程)."""
    return at_rate(fn, (0.1, 120), (0.1, 24))


check("速度 × 时间 = 路程", trip(lambda v, t, d: (v * t, d)), samples=4)
check("路程 ÷ 速度 = 时间", trip(lambda v, t, d: (d / v, t)), samples=4)
check("路程 ÷ 时间 = 速度", trip(lambda v, t, d: (d / t, v)), samples=4)
