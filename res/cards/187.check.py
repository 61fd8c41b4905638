from cardcheck import *


def equivalent(bases, left, right):
    """left and right true for the same a, f(x), g(x); whole values give f = g."""
    def run(rng):
        a = mpmath.mpf(rng.uniform(*bases))
        values = list(range(-4, 5)) + [mpmath.mpf(rng.uniform(-6, 6)) for _ in range(8)]
        for f in values:
            for g in values:
                if left(a, f, g) != right(a, f, g):
                    return f'a={mpmath.nstr(a, 6)}, f(x)={f}, g(x)={g}'
        return True
    return run


check("a > 1: a^f(x) > a^g(x) ⇔ f(x) > g(x)",
      equivalent((1.05, 10), lambda a, f, g: a ** f > a ** g, lambda a, f, g: f > g), samples=3)
check("0 < a < 1: a^f(x) > a^g(x) ⇔ f(x) < g(x)",
      equivalent((0.05, 0.95), lambda a, f, g: a ** f > a ** g, lambda a, f, g: f < g), samples=3)
