from cardcheck import *


def heaps(rng):
    """Two heaps of a and b things put together into one."""
    a, b = rng.randint(0, 60), rng.randint(0, 60)
    return a, b, ['甲'] * a + ['乙'] * b


def total(rng):
    a, b, heap = heaps(rng)
    return len(heap), a + b


def taken_back(rng):
    # Either addend may be the one taken away.
    a, b, heap = heaps(rng)
    left_a = [t for t in heap if t != '甲']
    left_b = [t for t in heap if t != '乙']
    return (len(heap) - a == len(left_a) == b and len(heap) - b == len(left_b) == a
            or f'a={a}, b={b}, 和={len(heap)}')


check("加数 + 加数 = 和", total)
check("和 − 一个加数 = 另一个加数", taken_back)
