from cardcheck import *
from fractions import Fraction

# Random laws on whole values (exact fractions), and the uniform law on
# 1, …, n, whose variance (n² − 1)/12 is known.


def expect(law, g):
    return sum((p*g(x) for x, p in law.items()), Fraction(0))


def random_law(rng):
    values = rng.sample(range(-20, 21), rng.randint(1, 8))
    raw = [rng.randint(1, 9) for _ in values]
    return {x: Fraction(r, sum(raw)) for x, r in zip(values, raw)}


def uniform(rng):
    n = rng.randint(1, 30)
    return n, {x: Fraction(1, n) for x in range(1, n + 1)}


def definition(rng):
    n, law = uniform(rng)
    mean = expect(law, lambda x: x)
    return expect(law, lambda x: (x - mean)**2), Fraction(n*n - 1, 12)


def shortcut(rng):
    law = random_law(rng) if rng.random() < 0.7 else uniform(rng)[1]
    mean = expect(law, lambda x: x)
    return expect(law, lambda x: (x - mean)**2), expect(law, lambda x: x*x) - mean**2


check("D(X) = E((X − E(X))²)", definition, samples=10)
check("D(X) = E(X²) − E²(X)", shortcut, samples=16)
