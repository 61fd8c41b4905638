from fractions import Fraction

from cardcheck import *


def geometric(a1, q, count=20):
    """Terms a[1..count], each the one before times q (a[0] unused)."""
    a = [None, a1]
    while len(a) <= count:
        a.append(a[-1] * q)
    return a


def nonzero_fraction(rng):
    return Fraction(rng.choice((-1, 1)) * rng.randint(1, 9), rng.randint(1, 5))


def middle_term(rng):
    # Exact fractions, every term nonzero.
    a1, q = nonzero_fraction(rng), nonzero_fraction(rng)
    a = geometric(a1, q)
    if not all(a[n] ** 2 == a[n - 1] * a[n + 1] for n in range(2, 20)):
        return f'a₁={a1}, q={q}: the middle-term rule fails'
    b = [None, a1, nonzero_fraction(rng)]
    while len(b) <= 20:
        b.append(b[-1] ** 2 / b[-2])
    ratio = b[2] / b[1]
    if not all(b[n] == b[1] * ratio ** (n - 1) for n in range(1, 21)):
        return f'a₁={b[1]}, a₂={b[2]}: the middle-term rule gives no aₙ = a₁qⁿ⁻¹'
    moved = list(a)
    moved[rng.randint(1, 20)] *= rng.choice((-1, 2, 3))
    mid = all(moved[n] ** 2 == moved[n - 1] * moved[n + 1] for n in range(2, 20))
    ratio = moved[2] / moved[1]
    power = all(moved[n] == moved[1] * ratio ** (n - 1) for n in range(1, 21))
    if mid or power:
        return f'{moved[1:6]}… is taken for geometric'
    return True


def real_root(x, k):
    return mpmath.sign(x) * abs(x) ** (mpmath.mpf(1) / k)


check("aₙ² = aₙ₋₁·aₙ₊₁ ⇔ aₙ = a₁·qⁿ⁻¹ (aₙ ≠ 0)", middle_term)
same("aₙ = aₘ·qⁿ⁻ᵐ", lambda a1, q, m, n: geometric(a1, q)[n],
     lambda a1, q, m, n: geometric(a1, q)[m] * q ** (n - m),
     where=lambda a1, q, **_: abs(a1) > 0.1 and abs(q) > 0.1,
     a1=(-5, 5), q=(-2, 2), m=ints(1, 20), n=ints(1, 20))
# The root gives q only for q > 0 or an odd n − m: q = −2, a₁ = 1 has a₃/a₁ = 4, √4 = 2.
same("q = ⁿ⁻ᵐ√(aₙ/aₘ) (q > 0)", "q",
     lambda a1, q, m, n: (geometric(a1, q)[n] / geometric(a1, q)[m]) ** (mpmath.mpf(1) / (n - m)),
     where=lambda m, n, **_: n > m, a1=(-5, 5), q=(0.1, 2), m=ints(1, 20), n=ints(1, 20))
same("q = ⁿ⁻ᵐ√(aₙ/aₘ) (n − m odd)", "q",
     lambda a1, q, m, n: real_root(geometric(a1, q)[n] / geometric(a1, q)[m], n - m),
     where=lambda a1, q, m, n: n > m and (n - m) % 2 == 1 and abs(a1) > 0.1 and abs(q) > 0.1,
     a1=(-5, 5), q=(-2, 2), m=ints(1, 20), n=ints(1, 20))
# s stands for the fourth index, q being the ratio.
same("m + n = p + q ⇒ aₘaₙ = aₚa_q",
     lambda a1, r, m, n, p, s: geometric(a1, r)[m] * geometric(a1, r)[n],
     lambda a1, r, m, n, p, s: geometric(a1, r)[p] * geometric(a1, r)[s],
     where=lambda m, n, p, s, **_: m + n == p + s,
     a1=(-5, 5), r=(-2, 2), m=ints(1, 12), n=ints(1, 12), p=ints(1, 12), s=ints(1, 12))
