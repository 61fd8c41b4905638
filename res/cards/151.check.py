from cardcheck import *


def terms(a1, d, n):
    """a₁ … aₙ, each term the one before plus d."""
    a = [a1]
    while len(a) < n:
        a.append(a[-1] + d)
    return a


# Sₙ = a₁ + a₂ + ⋯ + aₙ defines Sₙ: the lines before it are checked against it.
same("Sₙ = n(a₁ + aₙ)/2", lambda a1, d, n: sum(terms(a1, d, n)),
     lambda a1, d, n: n * (a1 + terms(a1, d, n)[-1]) / 2, a1=(-9, 9), d=(-5, 5), n=ints(1, 40))
same("Sₙ = na₁ + n(n − 1)/2·d", lambda a1, d, n: sum(terms(a1, d, n)),
     "n*a1 + n*(n - 1)/2*d", a1=(-9, 9), d=(-5, 5), n=ints(1, 40))
same("Sₙ = Sₙ₋₁ + aₙ (n ≥ 2)", "n*a1 + n*(n - 1)/2*d",
     lambda a1, d, n: (n - 1) * a1 + (n - 1) * (n - 2) / 2 * d + terms(a1, d, n)[-1],
     a1=(-9, 9), d=(-5, 5), n=ints(2, 40))
