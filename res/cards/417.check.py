from cardcheck import *
from fractions import Fraction


def data(rng):
    return [Fraction(rng.randint(-10000, 10000), 100) for _ in range(rng.randint(1, 20))]


def variance(x):
    """The card's (1): s² = (1/n)[(x₁ − x̄)² + ⋯ + (xₙ − x̄)²]."""
    n = len(x)
    m = sum(x) / n
    return Fraction(1, n) * sum((xi - m) ** 2 for xi in x)


# Half the mean square of all differences of pairs, which needs no mean.
check("(1) s² = (1/n)[(x₁ − x̄)² + (x₂ − x̄)² + ⋯ + (xₙ − x̄)²]",
      lambda rng: (lambda x: (variance(x), sum((p - q) ** 2 for p in x for q in x) / (2 * len(x) ** 2)))(data(rng)))


def shifted(rng):
    x, a = data(rng), Fraction(rng.randint(-10000, 10000), 100)
    y = [xi - a for xi in x]
    n, ybar = len(y), sum(y) / len(y)
    return variance(x), Fraction(1, n) * (sum(yi ** 2 for yi in y) - n * ybar ** 2)


check("(2) x₁′ = x₁ − a, …, xₙ′ = xₙ − a ⇒ s² = (1/n)[(x₁′² + x₂′² + ⋯ + xₙ′²) − n·x̄′²]", shifted)
check("(3) 样本标准差：s = √(s²)",
      lambda rng: (lambda x: (numpy.std(numpy.array(x, dtype=float)), math.sqrt(variance(x))))(data(rng)))
