from cardcheck import *
from linear import any_rank, kernel


def solved(rng):
    """A, a non-zero β and solutions ξ₀, ξ₁, ⋯, ξₜ of Ax = β."""
    while True:
        m, n = rng.randint(1, 4), rng.randint(1, 5)
        A = any_rank(rng, m, n)
        xi0 = matrix(rng, n, 1, -3, 3)[:, 0].astype(int)
        beta = A @ xi0
        if any(beta):
            break
    basis = kernel(A)
    xis = [xi0 + sum((rng.randint(-2, 2) * numpy.array(k) for k in basis), numpy.zeros(n, dtype=int))
           for _ in range(rng.randint(1, 3))]
    return A, beta, xi0, xis


def solves(A, x, b):
    return numpy.array_equal(A @ x, b)


def combined(zero):
    # Coefficients on a small grid, so that their sum is often exactly 0 or 1.
    def run(rng):
        A, beta, _, xis = solved(rng)
        c = [rng.randint(-1, 2) for _ in xis]
        x = sum(ci * xi for ci, xi in zip(c, xis))
        if zero:
            return solves(A, x, 0 * beta) == (sum(c) == 0) or f'c = {c}'
        return solves(A, x, beta) == (sum(c) == 1) or f'c = {c}'
    return run


def expanded(rng):
    A, beta, _, xis = solved(rng)
    c = [rng.uniform(-3, 3) for _ in xis]
    left = A @ sum(ci * xi for ci, xi in zip(c, xis))
    middle = sum(ci * (A @ xi) for ci, xi in zip(c, xis))
    return numpy.stack([left, middle]), numpy.stack([sum(c) * beta] * 2)


def difference(rng):
    A, beta, xi0, xis = solved(rng)
    xi = rng.choice(xis) if rng.random() < 0.5 else matrix(rng, len(xi0), 1, -3, 3)[:, 0].astype(int)
    return solves(A, xi, beta) == solves(A, xi - xi0, 0 * beta) or f'ξ = {xi}'


# Both equivalences need β ≠ 0: for β = 0 every combination solves both systems.
check("c₁ξ₁ + c₂ξ₂ + ⋯ + cₜξₜ也是Ax = β的解 ⇔ c₁ + c₂ + ⋯ + cₜ = 1 (β ≠ 0)", combined(False), samples=16)
check("c₁ξ₁ + c₂ξ₂ + ⋯ + cₜξₜ是Ax = 0的解 ⇔ c₁ + c₂ + ⋯ + cₜ = 0 (β ≠ 0)", combined(True), samples=16)
check("A(c₁ξ₁ + ⋯ + cₜξₜ) = c₁Aξ₁ + ⋯ + cₜAξₜ = (c₁ + c₂ + ⋯ + cₜ)β", expanded)
check("若ξ₀是Ax = β的解，则ξ也是Ax = β的解 ⇔ ξ − ξ₀是Ax = 0的解", difference, samples=12)
