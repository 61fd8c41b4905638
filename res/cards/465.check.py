from cardcheck import *


def meeting(fn):
    """Two walkers start d apart and walk towards each other at v and w;
    the time they meet is found where their places agree.
    fn(相遇路程, 速度和, 相遇时间)."""
    def draw(rng):
        d, v, w = (mpmath.mpf(rng.uniform(lo, hi)) for lo, hi in [(1, 500), (0.5, 30), (0.5, 30)])
        t = mpmath.findroot(lambda t: v * t - (d - w * t), 1)
        return fn(d, v + w, t)
    return draw


check("相遇路程 = 速度和 × 相遇时间", meeting(lambda d, s, t: (d, s * t)))
check("相遇时间 = 相遇路程 ÷ 速度和", meeting(lambda d, s, t: (t, d / s)))
check("速度和 = 相遇路程 ÷ 相遇时间", meeting(lambda d, s, t: (s, d / t)))
