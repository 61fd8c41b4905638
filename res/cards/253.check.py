from cardcheck import *


def expansion(n):
    """Coefficients of bʳ in (a + b)ⁿ, r = 0 … n, by multiplying out."""
    coefficients = [1]
    for _ in range(n):
        coefficients = [x + y for x, y in zip(coefficients + [0], [0] + coefficients)]
    return coefficients


same("T_(r+1) = Cₙʳaⁿ⁻ʳbʳ (r = 0, 1, 2, ⋯, n)", lambda a, b, n, r: expansion(n)[r] * a ** (n - r) * b ** r,
     "C(n, r)*a**(n - r)*b**r", where="r <= n", a=(-3, 3), b=(-3, 3), n=ints(0, 25), r=ints(0, 25))
