from cardcheck import *


def two(rng, same_shape=True):
    m, n, p = (rng.randint(1, 4) for _ in range(3))
    A = matrix(rng, m, n)
    return A, (matrix(rng, m, n) if same_shape else matrix(rng, n, p))


def chain(rng):
    orders = [rng.randint(1, 4) for _ in range(rng.randint(3, 6))]
    factors = [matrix(rng, orders[i], orders[i + 1]) for i in range(len(orders) - 1)]
    product = factors[0]
    for F in factors[1:]:
        product = product @ F
    reversed_product = factors[-1].T
    for F in reversed(factors[:-1]):
        reversed_product = reversed_product @ F.T
    return product.T, reversed_product


check("(Aᵀ)ᵀ = A", lambda rng: (lambda A, B: (A.T.T, A))(*two(rng)))
check("(kA)ᵀ = kAᵀ", lambda rng: (lambda A, B, k: ((k * A).T, k * A.T))(*two(rng), rng.uniform(-5, 5)))
check("(A + B)ᵀ = Aᵀ + Bᵀ", lambda rng: (lambda A, B: ((A + B).T, A.T + B.T))(*two(rng)))
check("(AB)ᵀ = BᵀAᵀ", lambda rng: (lambda A, B: ((A @ B).T, B.T @ A.T))(*two(rng, False)))
check("(A₁A₂⋯Aₙ)ᵀ = AₙᵀAₙ₋₁ᵀ⋯A₁ᵀ", chain)
