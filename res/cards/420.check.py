from cardcheck import *
from fractions import Fraction


def nonzero(rng, k=6):
    return rng.choice([i for i in range(-k, k + 1) if i != 0])


def four(rng):
    """a, b, c, d with b, d ≠ 0; half the time in proportion."""
    a, b, d = rng.randint(-6, 6), nonzero(rng), nonzero(rng)
    c = Fraction(a * d, b) if rng.random() < 0.5 else Fraction(rng.randint(-6, 6))
    return Fraction(a), Fraction(b), c, Fraction(d)


def proportion(rng):
    """a/b = c/d with a, b, c, d ≠ 0."""
    a, b, d = (Fraction(nonzero(rng)) for _ in range(3))
    return a, b, a * d / b, d


check("a/b = c/d ⇔ ad = bc", lambda rng: (lambda a, b, c, d: (a / b == c / d) == (a * d == b * c))(*four(rng)),
      samples=40)
check("⇒ 反比性质：b/a = d/c", lambda rng: (lambda a, b, c, d: (b / a, d / c))(*proportion(rng)))
check("⇒ 更比性质：d/b = c/a 或 a/c = b/d",
      lambda rng: (lambda a, b, c, d: d / b == c / a and a / c == b / d)(*proportion(rng)))
check("⇒ 合比性质：(a ± b)/b = (c ± d)/d",
      lambda rng: (lambda a, b, c, d: (a + b) / b == (c + d) / d and (a - b) / b == (c - d) / d)(*proportion(rng)))
