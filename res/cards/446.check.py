from cardcheck import *
from rates import at_rate


def job(fn):
    """Working at a rate r for a time t; the work done is the integral of
    the rate over the time: fn(工作效率, 工作时间, 工作总量)."""
    return at_rate(fn, (0.1, 50), (0.1, 40))


check("工作效率 × 工作时间 = 工作总量", job(lambda r, t, w: (r * t, w)), samples=4)
check("工作总量 ÷ 工作效率 = 工作时间", job(lambda r, t, w: (w / r, t)), samples=4)
check("工作总量 ÷ 工作时间 = 工作效率", job(lambda r, t, w: (w / t, r)), samples=4)
