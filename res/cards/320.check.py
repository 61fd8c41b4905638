from cardcheck import *
from convergence import EXPONENTIAL, FAR, POWER_TIMES_GEOMETRIC, behaves, undecided

# The ratio test on sample series of positive terms. ρ from two far
# consecutive terms; the verdict is then compared with how the series
# really behaves: a convergent one must have terms that vanish and partial
# sums that reach its known sum (where one is known), a divergent one terms
# that do not tend to 0. Terms are handled through their logarithms.
FAMILIES = [
    # ln Uₙ(x, k) for n ≥ 1, and the sum ΣUₙ where the series converges
    POWER_TIMES_GEOMETRIC,
    EXPONENTIAL,
    (lambda n, x, k: math.lgamma(n + 1) + n * math.log(x), None),
    (lambda n, x, k: n * math.log(n * x) - math.lgamma(n + 1), None),
]


def ratio_test(rng):
    while True:
        log_u, total = rng.choice(FAMILIES)
        x, k = rng.uniform(0.05, 3), rng.randint(0, 3)
        rho = math.exp(log_u(FAR + 1, x, k) - log_u(FAR, x, k))
        if abs(rho - 1) > 0.15:
            break
    return behaves(log_u, total, x, k, rho)


check("ρ = lim Uₙ₊₁/Uₙ: ρ < 1 级数收敛, ρ > 1 级数发散", ratio_test, samples=16)
# Σ1/n² and Σ1/n: ρ = lim Uₙ₊₁/Uₙ = 1 for both.
check("ρ = 1: 不确定", lambda rng: undecided([(FAR / (FAR + 1))**p for p in (2, 1)], rng), samples=1)
