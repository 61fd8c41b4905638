from cardcheck import *


def terms(b, q, d, n):
    """a₁ = b, aₖ₊₁ = q·aₖ + d, up to aₙ."""
    a = [b]
    while len(a) < n:
        a.append(q * a[-1] + d)
    return a


same("aₙ = b + (n − 1)d (q = 1)", lambda b, d, n: terms(b, 1, d, n)[-1], "b + (n - 1)*d",
     b=(-5, 5), d=(-5, 5), n=ints(1, 25))
same("aₙ = (bqⁿ + (d − b)qⁿ⁻¹ − d)/(q − 1) (q ≠ 1)", lambda b, q, d, n: terms(b, q, d, n)[-1],
     "(b*q**n + (d - b)*q**(n - 1) - d)/(q - 1)",
     where="(Abs(q) > 0.01) & (Abs(q - 1) > 0.01)", b=(-5, 5), q=(-2, 2), d=(-5, 5), n=ints(1, 25))
same("Sₙ = nb + n(n − 1)d/2 (q = 1)", lambda b, d, n: sum(terms(b, 1, d, n)), "n*b + n*(n - 1)*d/2",
     b=(-5, 5), d=(-5, 5), n=ints(1, 25))
same("Sₙ = (b − d/(1 − q))·(1 − qⁿ)/(1 − q) + d/(1 − q)·n (q ≠ 1)",
     lambda b, q, d, n: sum(terms(b, q, d, n)),
     "(b - d/(1 - q))*(1 - q**n)/(1 - q) + d/(1 - q)*n",
     where="(Abs(q) > 0.01) & (Abs(q - 1) > 0.01)", b=(-5, 5), q=(-2, 2), d=(-5, 5), n=ints(1, 25))
