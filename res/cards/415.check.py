from cardcheck import *
from fractions import Fraction


def data(rng, lo=1, hi=20):
    return [Fraction(rng.randint(-10000, 10000), 100) for _ in range(rng.randint(lo, hi))]


def mean(x):
    """The card's (1): x̄ = (1/n)(x₁ + x₂ + ⋯ + xₙ)."""
    return Fraction(1, len(x)) * sum(x)


# (1) is the definition; what makes it the mean is that the deviations
# from it add up to 0.
check("(1) x̄ = (1/n)(x₁ + x₂ + ⋯ + xₙ)", lambda rng: (lambda x: (sum(xi - mean(x) for xi in x), 0))(data(rng)))


def shifted(rng):
    x, a = data(rng), Fraction(rng.randint(-10000, 10000), 100)
    return mean(x), mean([xi - a for xi in x]) + a


check("(2) x₁′ = x₁ − a, …, xₙ′ = xₙ − a ⇒ x̄ = x̄′ + a", shifted)


def weighted(rng):
    """Values x₁ … xₖ, each occurring fᵢ times: the mean of the list of all
    n = f₁ + ⋯ + fₖ of them."""
    x = data(rng, 1, 8)
    f = [rng.randint(1, 9) for _ in x]
    every = [xi for xi, fi in zip(x, f) for _ in range(fi)]
    n = sum(f)
    return sum(xi * fi for xi, fi in zip(x, f)) / n, mean(every)


check("(3) 加权平均数：x̄ = (x₁f₁ + x₂f₂ + ⋯ + xₖfₖ)/n (f₁ + f₂ + ⋯ + fₖ = n)", weighted)
