from cardcheck import *

# Alternating series u₁ − u₂ + u₃ − ⋯ with uₙ ≥ uₙ₊₁ → 0 whose sums are
# known in closed form: geometric terms, and 1/(n + a)^p through the
# Hurwitz zeta function (digamma for p = 1).
def family(rng):
    if rng.random() < 0.3:
        q = mpmath.mpf(rng.uniform(0.05, 0.95))
        return (lambda n: q**n), q / (1 + q)
    a, p = mpmath.mpf(rng.uniform(0, 3)), mpmath.mpf(rng.choice([1, rng.uniform(0.3, 3)]))
    if p == 1:
        s = (mpmath.digamma((2 + a) / 2) - mpmath.digamma((1 + a) / 2)) / 2
    else:
        s = 2**-p * (mpmath.zeta(p, (1 + a) / 2) - mpmath.zeta(p, (2 + a) / 2))
    return (lambda n: 1 / (n + a)**p), s


def conditions(u):
    return all(u(n) >= u(n + 1) > 0 for n in range(1, 50)) and u(10**12) < 1e-3


def bound_of_sum(rng):
    u, s = family(rng)
    if not conditions(u):
        return 'uₙ does not decrease to 0'
    return bool(s <= u(1)) or f's = {s} > u₁ = {u(1)}'


def remainder(rng):
    n = rng.randint(1, 40)
    # A geometric remainder can be as small as 1e-32: its size shows only
    # with more digits than the harness keeps.
    with mpmath.workdps(80):
        u, s = family(rng)
        r = s - mpmath.fsum((-1)**(k - 1) * u(k) for k in range(1, n + 1))
        return bool(abs(r) <= u(n + 1)) or f'|rₙ| = {abs(r)} > uₙ₊₁ = {u(n + 1)} (n = {n})'


check("uₙ ≥ uₙ₊₁, lim uₙ = 0 ⇒ 级数收敛, s ≤ u₁", bound_of_sum)
check("|rₙ| ≤ uₙ₊₁", remainder, samples=12)
