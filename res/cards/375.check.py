from cardcheck import *
from linear import any_rank, kernel


def combination(rng):
    m, n = rng.randint(1, 4), rng.randint(2, 5)
    A = any_rank(rng, m, n)
    basis = kernel(A)
    if not basis:
        return True
    etas = [sum(rng.randint(-3, 3) * numpy.array(k) for k in basis) for _ in range(rng.randint(1, 4))]
    if any(any(A @ eta) for eta in etas):
        return 'some ηᵢ is no solution'
    c = [rng.randint(-5, 5) for _ in etas]
    total = sum(ci * eta for ci, eta in zip(c, etas))
    return not any(A @ total) or f'A(c₁η₁+⋯) = {A @ total}'


check("∀i, Aηᵢ = 0 ⇒ A(c₁η₁ + c₂η₂ + ⋯ + cₜηₜ) = 0", combination, samples=12)
