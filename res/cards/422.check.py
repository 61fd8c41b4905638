from cardcheck import *
from fractions import Fraction


def point(rng):
    """A point (x, y) with x ≠ 0 and a k ≠ 0; half the time on y = kx."""
    k = Fraction(rng.choice([i for i in range(-6, 7) if i != 0]), rng.randint(1, 3))
    x = rng.choice([i for i in range(-6, 7) if i != 0])
    y = k * x if rng.random() < 0.5 else Fraction(rng.randint(-12, 12))
    return k, x, y


# The two forms say the same of every point off the y-axis (y/x = k leaves
# out x = 0, where y = kx has the origin).
check("y = kx (k ≠ 0) 或 y/x = k", lambda rng: (lambda k, x, y: (y == k * x) == (y / x == k))(*point(rng)), samples=40)
