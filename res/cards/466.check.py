from cardcheck import *


def chase(fn):
    """The faster (v) starts d behind the slower (w) and runs after it; the
    time it catches up is found where their places agree.
    fn(追及距离, 速度差, 追及时间)."""
    def draw(rng):
        d, w = mpmath.mpf(rng.uniform(1, 500)), mpmath.mpf(rng.uniform(0.5, 30))
        v = w + mpmath.mpf(rng.uniform(0.1, 20))
        t = mpmath.findroot(lambda t: v * t - (d + w * t), 1)
        return fn(d, v - w, t)
    return draw


check("追及距离 = 速度差 × 追及时间", chase(lambda d, s, t: (d, s * t)))
check("追及时间 = 追及距离 ÷ 速度差", chase(lambda d, s, t: (t, d / s)))
check("速度差 = 追及距离 ÷ 追及时间", chase(lambda d, s, t: (s, d / t)))
