"""Sample series of positive terms for the cards' convergence tests: a
test's verdict is compared with how the series really behaves. Terms are
handled through their logarithms, ln uₙ(x, k) for n ≥ 1."""

import math

import mpmath

FAR, PARTIAL = 10**7, 500

# (ln uₙ(x, k), the sum Σuₙ where the series converges)
POWER_TIMES_GEOMETRIC = (lambda n, x, k: k * math.log(n) + n * math.log(x), lambda x, k: mpmath.polylog(-k, x))
EXPONENTIAL = (lambda n, x, k: n * math.log(x) - math.lgamma(n + 1), lambda x, k: mpmath.exp(x) - 1)


def behaves(log_u, total, x, k, rho):
    """The series with the terms exp(log_u(n, x, k)) behaves as ρ ≠ 1 says:
    for ρ < 1 terms that vanish and partial sums that reach its known sum
    `total` (where one is known), for ρ > 1 terms that do not tend to 0."""
    if rho < 1:
        if math.exp(log_u(PARTIAL, x, k)) > 1e-20:
            return f'ρ = {rho:.6} < 1 but the terms stay large'
        if total is not None:
            partial, known = math.fsum(math.exp(log_u(n, x, k)) for n in range(1, PARTIAL + 1)), total(x, k)
            return bool(abs(partial - known) <= 1e-12 * max(1, abs(known))) or \
                f'ρ = {rho:.6} < 1 but the partial sums {partial} do not reach {known}'
        return True
    return log_u(PARTIAL, x, k) > 0 or f'ρ = {rho:.6} > 1 but the terms tend to 0'


def undecided(rho, rng):
    """ρ = 1 decides nothing: `rho`, the test's ρ of Σ1/n² and of Σ1/n,
    is 1 for both, yet Σ1/n² converges (to π²/6) and Σ1/n diverges (its
    partial sums pass ln(N + 1))."""
    if any(abs(r - 1) > 1e-5 for r in rho):
        return f'ρ = {rho}'
    N = rng.randint(1000, 3000)
    squares = math.fsum(1 / n**2 for n in range(1, N + 1))
    harmonic = math.fsum(1 / n for n in range(1, N + 1))
    return (0 < math.pi**2 / 6 - squares < 1 / N and harmonic > math.log(N + 1)) or 'false'
