from cardcheck import *
from convergence import EXPONENTIAL, FAR, POWER_TIMES_GEOMETRIC, behaves, undecided

# The root test on sample series of positive terms. ρ from a far term; the
# verdict is then compared with how the series really behaves: a
# convergent one must have partial sums that reach its known sum (where
# one is known) and terms that vanish, a divergent one terms that do not
# tend to 0. Terms are handled through their logarithms.
FAMILIES = [
    # ln uₙ(x, k) for n ≥ 1, and the sum Σuₙ where the series converges
    POWER_TIMES_GEOMETRIC,
    EXPONENTIAL,
    (lambda n, x, k: n * math.log(x * n / (n + k)), None),
]


def root_test(rng):
    log_u, total = rng.choice(FAMILIES)
    x = rng.choice([rng.uniform(0.05, 0.8), rng.uniform(1.2, 3)])
    k = rng.randint(0, 3)
    rho = math.exp(log_u(FAR, x, k) / FAR)
    if rho == 1:
        return 'ρ = 1 exactly'
    return behaves(log_u, total, x, k, rho)


check("ρ = lim ⁿ√uₙ: ρ < 1 级数收敛, ρ > 1 级数发散", root_test, samples=12)
# Σ1/n² and Σ1/n: ρ = lim ⁿ√uₙ = 1 for both.
check("ρ = 1: 不确定", lambda rng: undecided([math.exp(-p * math.log(FAR) / FAR) for p in (2, 1)], rng), samples=1)
