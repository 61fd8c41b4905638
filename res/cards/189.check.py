from cardcheck import *


def equivalent(bases, right):
    """logₐf(x) > logₐg(x) (defined only for f, g > 0) true where right is."""
    def left(a, f, g):
        return f > 0 and g > 0 and mpmath.log(f, a) > mpmath.log(g, a)

    def run(rng):
        a = mpmath.mpf(rng.uniform(*bases))
        values = list(range(-3, 6)) + [mpmath.mpf(rng.uniform(-3, 9)) for _ in range(8)]
        for f in values:
            for g in values:
                if left(a, f, g) != right(f, g):
                    return f'a={mpmath.nstr(a, 6)}, f(x)={f}, g(x)={g}'
        return True
    return run


check("a > 1: logₐf(x) > logₐg(x) ⇔ f(x) > 0, g(x) > 0, f(x) > g(x)",
      equivalent((1.05, 10), lambda f, g: f > 0 and g > 0 and f > g), samples=3)
check("0 < a < 1: logₐf(x) > logₐg(x) ⇔ f(x) > 0, g(x) > 0, f(x) < g(x)",
      equivalent((0.05, 0.95), lambda f, g: f > 0 and g > 0 and f < g), samples=3)
