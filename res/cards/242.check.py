from cardcheck import *


def ways(rng):
    # Classes of ways, no way in two classes: count all the ways there are.
    sizes = [rng.randint(0, 9) for _ in range(rng.randint(1, 6))]
    pool = rng.sample(range(1000), sum(sizes))
    classes, start = [], 0
    for m in sizes:
        classes.append(set(pool[start:start + m]))
        start += m
    return len(set().union(*classes)), sum(len(c) for c in classes)


check("N = m₁ + m₂ + ⋯ + mₙ", ways)
