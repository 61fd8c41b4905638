from cardcheck import *

# Power series Σaₙxⁿ with sample coefficients: ρ from two far consecutive
# coefficients (below 10⁻⁵ counts as 0, above 10⁵ as +∞), R by the card,
# and then the terms aₙxⁿ must vanish for |x| a tenth inside R and grow
# without bound a tenth outside it. Terms are handled through logarithms.
FAR, N = 10**7, 3000
FAMILIES = [
    # ln|aₙ| for n ≥ 1
    lambda n, c, k: k * math.log(n) - n * math.log(c),
    lambda n, c, k: -n * math.log(c) - math.log(n + k),
    lambda n, c, k: -math.lgamma(n + 1) + n * math.log(c),
    lambda n, c, k: math.lgamma(n + 1) - n * math.log(c),
    lambda n, c, k: k * math.lgamma(n + 1) - math.lgamma(k * n + 1),
]


def radius(rng):
    log_a = rng.choice(FAMILIES)
    c, k = rng.uniform(0.2, 5), rng.randint(1, 3)
    rho = math.exp(log_a(FAR + 1, c, k) - log_a(FAR, c, k))
    R = math.inf if rho < 1e-5 else 0 if rho > 1e5 else 1 / rho
    log_term = lambda x: log_a(N, c, k) + N * math.log(x)
    inside = [R * 0.9] if 0 < R < math.inf else [rng.uniform(1, 50)] if R == math.inf else []
    outside = [R * 1.1] if 0 < R < math.inf else [rng.uniform(0.01, 1)] if R == 0 else []
    if any(log_term(x) > -10 for x in inside):
        return f'R = {R}, but the terms do not vanish at x = {inside[0]}'
    if any(log_term(x) < 10 for x in outside):
        return f'R = {R}, but the terms stay bounded at x = {outside[0]}'
    return True


check("ρ = lim |aₙ₊₁/aₙ|: ρ ≠ 0 时 R = 1/ρ, ρ = 0 时 R = +∞, ρ = +∞ 时 R = 0", radius, samples=16)
