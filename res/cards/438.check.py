from cardcheck import *


def taken_away(rng):
    """From a heap of m things, k are taken away and the rest are counted:
    (被减数, 减数, 差)."""
    m = rng.randint(0, 80)
    k = rng.randint(0, m)
    heap = list(range(m))
    start = rng.randint(0, m - k)
    del heap[start:start + k]
    return m, k, len(heap)


def after(fn):
    return lambda rng: fn(*taken_away(rng))


check("被减数 − 减数 = 差", after(lambda m, k, d: (m - k, d)))
check("被减数 − 差 = 减数", after(lambda m, k, d: (m - d, k)))
check("差 + 减数 = 被减数", after(lambda m, k, d: (d + k, m)))
