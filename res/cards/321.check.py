from cardcheck import *

# The definition on series whose partial sums have a closed form: sₙ
# summed term by term agrees with it; where lim sₙ exists it is the sum of
# the series (summed independently, by mpmath), where it does not the
# partial sums leave every bound.
def partial(u, n):
    return mpmath.fsum(u(mpmath.mpf(k)) for k in range(1, n + 1))


CASES = [
    # uₙ, sₙ in closed form, lim sₙ (None: no limit)
    (lambda n, q: q**(n - 1), lambda n, q: (1 - q**n) / (1 - q), lambda q: 1 / (1 - q), (-0.9, 0.9)),
    (lambda n, q: 1 / (n * (n + q)), lambda n, q: (mpmath.harmonic(n) + mpmath.harmonic(q)
                                                   - mpmath.harmonic(n + q)) / q, lambda q: mpmath.harmonic(q) / q,
     [1, 2, 3, 4]),
    (lambda n, q: mpmath.log(1 + q / n), lambda n, q: mpmath.loggamma(n + 1 + q) - mpmath.loggamma(1 + q)
     - mpmath.loggamma(n + 1), None, [1, 2, 3]),
    (lambda n, q: q**(n - 1), lambda n, q: (1 - q**n) / (1 - q), None, (1.1, 2)),
]


def definition(rng):
    u, s, limit, domain = rng.choice(CASES)
    q = mpmath.mpf(rng.choice(domain) if isinstance(domain, list) else rng.uniform(*domain))
    n = rng.randint(1, 60)
    if not mpmath.almosteq(partial(lambda k: u(k, q), n), s(n, q), 1e-20):
        return f'sₙ = {partial(lambda k: u(k, q), n)}, closed form {s(n, q)}'
    if limit is None:
        return bool(s(10**6, q) > 10) or 'the partial sums stay bounded'
    total = mpmath.nsum(lambda k: u(k, q), [1, mpmath.inf])
    return (total, limit(q))


check("sₙ = u₁ + u₂ + ⋯ + uₙ; 若 lim sₙ 存在，则级数收敛；否则级数发散", definition, samples=12)
