from cardcheck import *

# Evaluated numerically: SymPy would rewrite a^(−p) as 1/aᵖ on reading it.
mpf = mpmath.mpf


def root(n, x):
    """The real n-th root: the real y with yⁿ = x, y ≥ 0 for even n."""
    y = abs(x) ** (mpf(1) / n)
    if x < 0:
        if n % 2 == 0:
            raise ValueError('even root of a negative number')
        y = -y
    if abs(y ** n - x) > 1e-20 * max(1, abs(x)):
        raise ValueError('not a root')
    return y


def nonzero(a, **_):
    return abs(a) > 0.05


# Fractional exponents need a > 0; m, n whole, n ≥ 1 for the root.
FRACTION = dict(a=(0.05, 6), m=ints(-6, 6), n=ints(1, 6))
same("a^(−m/n) = 1/a^(m/n)", lambda a, m, n: a ** (-mpf(m) / n), lambda a, m, n: 1 / a ** (mpf(m) / n), **FRACTION)
same("1/a^(m/n) = 1/ⁿ√(aᵐ)", lambda a, m, n: 1 / a ** (mpf(m) / n), lambda a, m, n: 1 / root(n, a ** m), **FRACTION)
same("a^(−p) = 1/aᵖ", lambda a, p: a ** -p, lambda a, p: 1 / a ** p, a=(0.05, 6), p=(-4, 4))
same("a^(−p) = 1/aᵖ（整数p）", lambda a, p: a ** -p, lambda a, p: 1 / a ** p, where=nonzero, a=(-6, 6), p=ints(-6, 6))
same("a⁰ = 1 (a ≠ 0)", lambda a: a ** 0, lambda a: 1, where=nonzero, a=(-6, 6))
same("a^(mn) = (aᵐ)ⁿ", lambda a, m, n: a ** (m * n), lambda a, m, n: (a ** m) ** n, a=(0.05, 6), m=(-3, 3), n=(-3, 3))
same("a^(mn) = (aᵐ)ⁿ（整数m, n）", lambda a, m, n: a ** (m * n), lambda a, m, n: (a ** m) ** n, where=nonzero,
     a=(-3, 3), m=ints(-4, 4), n=ints(-4, 4))
same("aʳ·aˢ = a^(r+s)", lambda a, r, s: a ** r * a ** s, lambda a, r, s: a ** (r + s), a=(0.05, 6), r=(-4, 4), s=(-4, 4))
same("a^(m/n) = ⁿ√(aᵐ)", lambda a, m, n: a ** (mpf(m) / n), lambda a, m, n: root(n, a ** m), **FRACTION)
same("n为奇数时，ⁿ√(aⁿ) = a", lambda a, n: root(n, a ** n), lambda a, n: a, a=(-6, 6), n=[1, 3, 5, 7, 9])
same("n为偶数时，ⁿ√(aⁿ) = |a| = a (a ≥ 0)，−a (a < 0)", lambda a, n: root(n, a ** n),
     lambda a, n: a if a >= 0 else -a, a=(-6, 6), n=[2, 4, 6, 8, 10], samples=12)
