from cardcheck import *


def equivalent(left, right):
    """left(f, g) and right(f, g) true for the same values of f(x) and g(x);
    whole numbers and squares put f on 0, on g and on g²."""
    def run(rng):
        points = [(f, g) for f in list(range(-3, 10)) + [16, 25] for g in range(-5, 6)]
        points += [(mpmath.mpf(rng.uniform(-5, 30)), mpmath.mpf(rng.uniform(-6, 6))) for _ in range(50)]
        for f, g in points:
            if left(f, g) != right(f, g):
                return f'f(x)={f}, g(x)={g}: {left(f, g)} ≠ {right(f, g)}'
        return True
    return run


# A square root is a real number only where what is under it is not negative.
check("(1) √f(x) > √g(x) ⇔ f(x) ≥ 0, g(x) ≥ 0, f(x) > g(x)",
      equivalent(lambda f, g: f >= 0 and g >= 0 and mpmath.sqrt(f) > mpmath.sqrt(g),
                 lambda f, g: f >= 0 and g >= 0 and f > g), samples=2)
check("(2) √f(x) < g(x) ⇔ f(x) ≥ 0, g(x) > 0, f(x) < [g(x)]²",
      equivalent(lambda f, g: f >= 0 and mpmath.sqrt(f) < g,
                 lambda f, g: f >= 0 and g > 0 and f < g * g), samples=2)
check("(3) √f(x) > g(x) ⇔ {f(x) ≥ 0, g(x) ≥ 0, f(x) > [g(x)]²} 或 {f(x) ≥ 0, g(x) < 0}",
      equivalent(lambda f, g: f >= 0 and mpmath.sqrt(f) > g,
                 lambda f, g: (f >= 0 and g >= 0 and f > g * g) or (f >= 0 and g < 0)), samples=2)
