from cardcheck import *

log = mpmath.log   # log(x, a) is logₐx


def base(a, **_):
    """a > 0, a ≠ 1 (drawn on both sides of 1)."""
    return abs(a - 1) > 0.05


def bases(a, m, **_):
    return base(a) and base(m)


def powered(a, m, **_):
    return base(a) and abs(m) > 0.1


A = dict(where=base, a=(0.05, 6))
same("logₐM + logₐN = logₐ(MN)", lambda a, M, N: log(M, a) + log(N, a), lambda a, M, N: log(M * N, a),
     M=(0.01, 50), N=(0.01, 50), **A)
same("logₐM − logₐN = logₐ(M/N)", lambda a, M, N: log(M, a) - log(N, a), lambda a, M, N: log(M / N, a),
     M=(0.01, 50), N=(0.01, 50), **A)
same("logₐbᵐ = m·logₐb", lambda a, b, m: log(b ** m, a), lambda a, b, m: m * log(b, a), b=(0.01, 20), m=(-4, 4), **A)
same("log_(aᵐ)bⁿ = (n/m)·logₐb", lambda a, b, m, n: log(b ** n, a ** m), lambda a, b, m, n: n / m * log(b, a),
     where=powered, a=(0.05, 6), b=(0.01, 20), m=(-4, 4), n=(-4, 4))
same("logₐ1 = 0", lambda a: log(1, a), lambda a: 0, **A)
same("logₐa = 1", lambda a: log(a, a), lambda a: 1, **A)
same("a^(logₐb) = b", lambda a, b: a ** log(b, a), lambda a, b: b, b=(0.01, 50), **A)
same("logₐN = logₘN / logₘa", lambda a, m, N: log(N, a), lambda a, m, N: log(N, m) / log(a, m),
     where=bases, a=(0.05, 6), m=(0.05, 6), N=(0.01, 50))
same("a^(logₐN) = N", lambda a, N: a ** log(N, a), lambda a, N: N, N=(0.01, 50), **A)
same("log_(aᵐ)bⁿ = (n/m)logₐb", lambda a, b, m, n: log(b ** n, a ** m), lambda a, b, m, n: n / m * log(b, a),
     where=powered, a=(0.05, 6), b=(0.01, 20), m=ints(-5, 5), n=ints(-5, 5))
