from cardcheck import *


def equal_exactly_when_a_is_b(lhs, rhs, low):
    """On a grid of whole numbers from `low`, lhs = rhs just where a = b."""
    def run(rng):
        for a in range(low, 13):
            for b in range(low, 13):
                if (abs(lhs(a, b) - rhs(a, b)) < mpmath.mpf('1e-20')) != (a == b):
                    return f'a={a}, b={b}'
        return True
    return run


holds("(1) a² + b² ≥ 2ab (a, b ∈ R)", "a**2 + b**2 >= 2*a*b", a=(-9, 9), b=(-9, 9))
check("(1) a² + b² = 2ab 当且仅当 a = b",
      equal_exactly_when_a_is_b(lambda a, b: a * a + b * b, lambda a, b: 2 * a * b, -12), samples=1)
holds("(2) (a + b)/2 ≥ √(ab) (a, b ∈ R⁺)", "(a + b)/2 >= sqrt(a*b)", a=(0.01, 9), b=(0.01, 9))
check("(2) (a + b)/2 = √(ab) 当且仅当 a = b",
      equal_exactly_when_a_is_b(lambda a, b: mpmath.mpf(a + b) / 2, lambda a, b: mpmath.sqrt(a * b), 1),
      samples=1)
holds("(3) a³ + b³ + c³ ≥ 3abc (a > 0, b > 0, c > 0)", "a**3 + b**3 + c**3 >= 3*a*b*c",
      a=(0.01, 9), b=(0.01, 9), c=(0.01, 9))
