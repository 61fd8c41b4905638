from cardcheck import *


def binomial_terms(m, x, count):
    """m(m − 1)⋯(m − n + 1)/n!·xⁿ for n = 0, 1, …, count − 1."""
    term = mpmath.mpf(1)
    for n in range(count):
        yield term
        term *= (m - n) / (n + 1) * x


def binomial(rng):
    # |x| ≤ 0.8: after 300 terms the rest is far below the tolerance.
    m, x = mpmath.mpf(rng.uniform(-3, 3)), mpmath.mpf(rng.uniform(-0.8, 0.8))
    return mpmath.fsum(binomial_terms(m, x, 300)), (1 + x)**m


def outside(rng):
    # For m not a whole number the series diverges for |x| > 1: its terms grow.
    m = mpmath.mpf(rng.uniform(-3, 3))
    x = rng.choice([-1, 1]) * mpmath.mpf(rng.uniform(1.1, 2))
    term = abs(list(binomial_terms(m, x, 401))[-1])
    return bool(term > 1) or f'term 400 is {term} at m = {m}, x = {x}'


check("(1 + x)^m = 1 + mx + m(m − 1)/2!·x² + ⋯ + m(m − 1)⋯(m − n + 1)/n!·xⁿ + ⋯ (−1 < x < 1)", binomial)
check("(1 + x)^m series: only −1 < x < 1", outside, samples=4)
series("sin x = x − x³/3! + x⁵/5! − ⋯ + (−1)ⁿ⁻¹ x^(2n−1)/(2n − 1)! + ⋯ (−∞ < x < +∞)",
       "(-1)**(n - 1)*x**(2*n - 1)/factorial(2*n - 1)", "sin(x)", start=1, x=(-12, 12))
