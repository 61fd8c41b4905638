from cardcheck import *

holds("(5) |a| − |b| ≤ |a + b| ≤ |a| + |b|", "(Abs(a) - Abs(b) <= Abs(a + b)) & (Abs(a + b) <= Abs(a) + Abs(b))",
      samples=20, a=(-9, 9), b=(-9, 9))
# Whole numbers reach both ends: b = 0 or a, b of one sign, and b = −2a and the like.
holds("(5) |a| − |b| ≤ |a + b| ≤ |a| + |b|", "(Abs(a) - Abs(b) <= Abs(a + b)) & (Abs(a + b) <= Abs(a) + Abs(b))",
      samples=20, a=ints(-4, 4), b=ints(-4, 4))
holds("(6) (a² + b²)(c² + d²) ≥ (ac + bd)², a, b, c, d ∈ R", "(a**2 + b**2)*(c**2 + d**2) >= (a*c + b*d)**2",
      a=(-9, 9), b=(-9, 9), c=(-9, 9), d=(-9, 9))
holds("(7) 2ab/(a + b) ≤ √(ab) ≤ (a + b)/2 ≤ √((a² + b²)/2) (a, b > 0)",
      "(2*a*b/(a + b) <= sqrt(a*b)) & (sqrt(a*b) <= (a + b)/2) & ((a + b)/2 <= sqrt((a**2 + b**2)/2))",
      a=(0.01, 9), b=(0.01, 9))

MEANS = [lambda a, b: 2 * a * b / (a + b), lambda a, b: mpmath.sqrt(a * b),
         lambda a, b: (a + b) / 2, lambda a, b: mpmath.sqrt((a * a + b * b) / 2)]


def equal_exactly_when_a_is_b(rng):
    for a in range(1, 13):
        for b in range(1, 13):
            x, y = mpmath.mpf(a), mpmath.mpf(b)
            for left, right in zip(MEANS, MEANS[1:]):
                if (abs(left(x, y) - right(x, y)) < mpmath.mpf('1e-20')) != (a == b):
                    return f'a={a}, b={b}'
    return True


check("(7) 当且仅当 a = b 时取等号", equal_exactly_when_a_is_b, samples=1)
