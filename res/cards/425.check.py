from cardcheck import *
from fractions import Fraction

same("y = k/x = kx⁻¹", lambda k, x: k / x, lambda k, x: k * x ** -1,
     where=lambda k, x: k != 0 and x != 0, k=(-10, 10), x=(-10, 10))


def point(rng):
    """A point (x, y) of a grid, x = 0 too, and k ≠ 0; half the time y = k/x."""
    k = rng.choice([i for i in range(-12, 13) if i != 0])
    x = rng.randint(-6, 6)
    y = Fraction(k, x) if x and rng.random() < 0.5 else Fraction(rng.randint(-12, 12))
    return k, x, y


check("y = k/x 或 xy = k (k ≠ 0)",
      lambda rng: (lambda k, x, y: (x != 0 and y == Fraction(k, x)) == (x * y == k))(*point(rng)), samples=40)
