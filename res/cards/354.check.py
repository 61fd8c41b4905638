from cardcheck import *


def only_zero(rng):
    A = invertible(rng, rng.randint(1, 5))
    singular_values = numpy.linalg.svd(A, compute_uv=False)
    # A non-zero x with Ax = 0 would make the least singular value 0.
    return bool(singular_values.min() > 1e-9) or 'a non-zero solution'


def nonzero_solution(rng):
    # Any matrix with a non-zero solution x: its last column is chosen to make Ax = 0.
    n = rng.randint(1, 5)
    A = matrix(rng, n)
    x = matrix(rng, n, 1, -3, 3)[:, 0]
    x[-1] = rng.choice([-2, -1, 1, 2])
    A[:, -1] = -(A[:, :-1] @ x[:-1]) / x[-1]
    if not numpy.allclose(A @ x, 0):
        return 'x does not solve Ax = 0'
    return numpy.array(numpy.linalg.det(A)), numpy.array(0.0)


check("若Δ = |aᵢⱼ| ≠ 0，则方程组只有零解 x₁ = x₂ = ⋯ = xₙ = 0", only_zero)
check("若方程组有非零解，则Δ = 0", nonzero_solution)
