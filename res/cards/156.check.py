from cardcheck import *


def sums(rng, n):
    """S₁ … Sₙ of a sequence given by its sums αk² + βk + γ; S₀ would be γ, not 0."""
    alpha, beta, gamma = rng.uniform(-5, 5), rng.uniform(-5, 5), rng.uniform(1, 5)
    return [None] + [alpha * k ** 2 + beta * k + gamma for k in range(1, n + 1)]


def rebuilt(rng):
    # The terms the brace makes from S₁, S₂, … must add up to those sums again.
    n = rng.randint(1, 30)
    S = sums(rng, n)
    a = [S[1]] + [S[k] - S[k - 1] for k in range(2, n + 1)]
    return sum(a), S[n]


check("aₙ = S₁ (n = 1), aₙ = Sₙ − Sₙ₋₁ (n ≥ 2)", rebuilt)
# Sₙ = Sₙ₋₁ + aₙ (n ≥ 2) only restates Sₙ = a₁ + ⋯ + aₙ, which the check above sums.
