from cardcheck import *
from fractions import Fraction

# X takes whole values −3…3 with random probabilities (exact fractions), so
# a and b often fall on values X takes, where < and ≤ differ.


def distribution(rng):
    raw = [rng.randint(0, 5) for _ in range(7)]
    raw[rng.randrange(7)] += 1
    return {v: Fraction(r, sum(raw)) for v, r in zip(range(-3, 4), raw)}


def interval(rng):
    law = distribution(rng)
    a, b = sorted(rng.choice([-4, -3, -2, -1, 0, 1, 2, 3, 4, -2.5, 0.5, 1.5]) for _ in range(2))
    F = lambda x: sum((p for v, p in law.items() if v <= x), Fraction(0))
    between = sum((p for v, p in law.items() if a < v <= b), Fraction(0))
    return (between == F(b) - F(a)) or f'a={a}, b={b}: P(a < X ≤ b) = {between}, F(b) − F(a) = {F(b) - F(a)}'


check("P(a < X ≤ b) = P(X ≤ b) − P(X ≤ a) = F(b) − F(a)", interval, samples=30)
