from cardcheck import *
import itertools

# Checked on the distributions of the cards that follow: the sum of two dice,
# the binomial and the geometric one.
TWO_DICE = [sum(1 for x, y in itertools.product(range(1, 7), repeat=2) if x + y == s) / 36
            for s in range(2, 13)]


def binomial(n, p):
    return [math.comb(n, k) * p ** k * (1 - p) ** (n - k) for k in range(n + 1)]


check("(1) Pᵢ ≥ 0 (i = 1, 2, ⋯): two dice, B(n, p)",
      lambda rng: min(TWO_DICE + binomial(rng.randint(1, 30), rng.random())) >= 0)
holds("(1) Pᵢ ≥ 0 (i = 1, 2, ⋯): geometric", "(1 - p)**(k - 1)*p >= 0", p=(0, 1), k=ints(1, 100))
check("(2) P₁ + P₂ + ⋯ = 1: two dice", lambda rng: (sum(TWO_DICE), 1), samples=1)
check("(2) P₁ + P₂ + ⋯ = 1: B(n, p)", lambda rng: (sum(binomial(rng.randint(1, 30), rng.random())), 1))
series("(2) P₁ + P₂ + ⋯ = 1: geometric", "(1 - p)**(k - 1)*p", "1", n='k', start=1, p=(0.05, 1))
