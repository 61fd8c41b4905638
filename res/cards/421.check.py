from cardcheck import *
from fractions import Fraction


def equal_ratios(rng):
    """k ratios a/b = c/d = ⋯ = m/n, all equal to r; the denominators,
    negative ones too, add up to anything but 0."""
    r = Fraction(rng.randint(-20, 20), rng.randint(1, 9))
    while True:
        below = [rng.choice([i for i in range(-9, 10) if i != 0]) for _ in range(rng.randint(2, 6))]
        if sum(below) != 0:
            break
    above = [r * q for q in below]
    return sum(above) / sum(below), above[0] / below[0]


check("a/b = c/d = ⋯ = m/n (b + d + ⋯ + n ≠ 0) ⇒ (a + c + ⋯ + m)/(b + d + ⋯ + n) = a/b", equal_ratios, samples=20)
