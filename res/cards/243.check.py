from cardcheck import *
import itertools


def ways(rng):
    # One choice at every step: count the distinct whole ways.
    steps = [rng.sample(range(100), rng.randint(1, 5)) for _ in range(rng.randint(1, 5))]
    return len(set(itertools.product(*steps))), math.prod(len(s) for s in steps)


check("N = m₁ × m₂ × ⋯ × mₙ", ways)
