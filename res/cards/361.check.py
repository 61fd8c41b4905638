from cardcheck import *

inv = numpy.linalg.inv


def square(rng):
    return invertible(rng, rng.randint(1, 5))


def scaled(rng):
    A, k = square(rng), rng.choice([-1, 1]) * rng.uniform(0.2, 5)
    return inv(k * A), (1 / k) * inv(A)


def product(rng):
    n = rng.randint(1, 5)
    A, B = invertible(rng, n), invertible(rng, n)
    return inv(A @ B), inv(B) @ inv(A)


def chain(rng):
    n = rng.randint(1, 4)
    factors = [invertible(rng, n) for _ in range(rng.randint(3, 5))]
    left = numpy.eye(n)
    for F in factors:
        left = left @ F
    right = numpy.eye(n)
    for F in reversed(factors):
        right = right @ inv(F)
    return inv(left), right


check("(A⁻¹)⁻¹ = A", lambda rng: (lambda A: (inv(inv(A)), A))(square(rng)))
check("(kA)⁻¹ = (1/k)A⁻¹ (k ≠ 0)", scaled)
check("(AB)⁻¹ = B⁻¹A⁻¹", product)
check("(Aᵀ)⁻¹ = (A⁻¹)ᵀ", lambda rng: (lambda A: (inv(A.T), inv(A).T))(square(rng)))
check("(A₁⋯Aₘ)⁻¹ = Aₘ⁻¹⋯A₁⁻¹", chain)
