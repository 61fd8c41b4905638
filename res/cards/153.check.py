from cardcheck import *


def terms(a1, q, n):
    """a₁ … aₙ, each term the one before times q."""
    a = [a1]
    while len(a) < n:
        a.append(a[-1] * q)
    return a


# Sₙ = a₁ + a₂ + ⋯ + aₙ defines Sₙ: the sums below are taken term by term.
same("Sₙ = Sₙ₋₁ + aₙ (n ≥ 2)", lambda a1, q, n: sum(terms(a1, q, n)),
     lambda a1, q, n: sum(terms(a1, q, n - 1)) + a1 * q ** (n - 1),
     a1=(-5, 5), q=(-2, 2), n=ints(2, 25))
same("Sₙ = na₁ (q = 1)", lambda a1, n: sum(terms(a1, 1, n)), "n*a1", a1=(-5, 5), n=ints(1, 25))
same("Sₙ = a₁(1 − qⁿ)/(1 − q) (q ≠ 1)", lambda a1, q, n: sum(terms(a1, q, n)),
     "a1*(1 - q**n)/(1 - q)", where="Abs(q - 1) > 0.01", a1=(-5, 5), q=(-2, 2), n=ints(1, 25))
