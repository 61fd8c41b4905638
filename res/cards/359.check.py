from cardcheck import *

power = numpy.linalg.matrix_power


def draw(rng):
    # Small entries and exponents keep every power exact in floating point.
    return matrix(rng, rng.randint(1, 3), lo=-3, hi=3), rng.randint(0, 3), rng.randint(0, 3)


def scaled(rng):
    A, k, _ = draw(rng)
    l = rng.randint(-3, 3)
    return power(l * A, k), l ** k * power(A, k)


check("AᵏAˡ = Aᵏ⁺ˡ", lambda rng: (lambda A, k, l: (power(A, k) @ power(A, l), power(A, k + l)))(*draw(rng)))
check("(Aᵏ)ˡ = Aᵏˡ", lambda rng: (lambda A, k, l: (power(power(A, k), l), power(A, k * l)))(*draw(rng)))
check("(Aᵏ)ᵀ = (Aᵀ)ᵏ", lambda rng: (lambda A, k, l: (power(A, k).T, power(A.T, k)))(*draw(rng)))
check("(lA)ᵏ = lᵏAᵏ", scaled)
