from cardcheck import *


def sides(rng):
    weights = [rng.uniform(0.01, 1) for _ in range(rng.randint(1, 8))]
    P = [mpmath.mpf(w) / sum(weights) for w in weights]
    x = [mpmath.mpf(rng.uniform(-9, 9)) for _ in P]
    mean = sum(v * p for v, p in zip(x, P))
    return (sum((v - mean) ** 2 * p for v, p in zip(x, P)),
            sum(v * v * p for v, p in zip(x, P)) - mean ** 2)


check("Dξ = Eξ² − (Eξ)²", sides)
