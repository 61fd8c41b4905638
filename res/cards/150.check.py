from cardcheck import *


def arithmetic(a1, d, count=30):
    """Terms a[1..count], each the one before plus d (a[0] unused)."""
    a = [None, a1]
    while len(a) <= count:
        a.append(a[-1] + d)
    return a


def descriptions(a):
    """Which of: constant step, middle term, aₙ = an + b, the terms a[1..] meet."""
    n = len(a) - 1
    step = len({a[k] - a[k - 1] for k in range(2, n + 1)}) == 1
    middle = all(2 * a[k] == a[k + 1] + a[k - 1] for k in range(2, n))
    slope = a[2] - a[1]
    linear = all(a[k] == slope * k + (a[1] - slope) for k in range(1, n + 1))
    return step, middle, linear


def chain(rng):
    # Whole numbers keep every comparison exact.
    a1 = rng.randint(-20, 20)
    by_step = arithmetic(a1, rng.randint(-9, 9))
    by_middle = [None, a1, rng.randint(-20, 20)]
    while len(by_middle) <= 30:
        by_middle.append(2 * by_middle[-1] - by_middle[-2])
    a, b = rng.randint(-9, 9), rng.randint(-20, 20)
    by_line = [None] + [a * k + b for k in range(1, 31)]
    for terms in (by_step, by_middle, by_line):
        if descriptions(terms) != (True, True, True):
            return f'{terms[1:6]}… meets only {descriptions(terms)}'
    # One term moved: none of the descriptions may hold any more.
    moved = list(rng.choice((by_step, by_middle, by_line)))
    moved[rng.randint(1, 30)] += rng.choice((-3, -2, -1, 1, 2, 3))
    if descriptions(moved) != (False, False, False):
        return f'{moved[1:6]}… still meets {descriptions(moved)}'
    return True


check("{aₙ} ⇔ aₙ − aₙ₋₁ = d ⇔ 2aₙ = aₙ₊₁ + aₙ₋₁ ⇔ aₙ = an + b", chain)
same("m + n = p + q ⇒ aₘ + aₙ = aₚ + a_q",
     lambda a1, d, m, n, p, q: arithmetic(a1, d)[m] + arithmetic(a1, d)[n],
     lambda a1, d, m, n, p, q: arithmetic(a1, d)[p] + arithmetic(a1, d)[q],
     where=lambda m, n, p, q, **_: m + n == p + q,
     a1=(-9, 9), d=(-5, 5), m=ints(1, 15), n=ints(1, 15), p=ints(1, 15), q=ints(1, 15))
same("aₙ = aₘ + (n − m)d", lambda a1, d, m, n: arithmetic(a1, d)[n],
     lambda a1, d, m, n: arithmetic(a1, d)[m] + (n - m) * d,
     a1=(-9, 9), d=(-5, 5), m=ints(1, 30), n=ints(1, 30))
same("aₙ = Sₙ − Sₙ₋₁ (n ≥ 2)", lambda a1, d, n: arithmetic(a1, d)[n],
     lambda a1, d, n: sum(arithmetic(a1, d)[1:n + 1]) - sum(arithmetic(a1, d)[1:n]),
     a1=(-9, 9), d=(-5, 5), n=ints(2, 30))
