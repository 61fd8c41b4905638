from cardcheck import *


def system(rng):
    n = rng.randint(1, 5)
    return invertible(rng, n), matrix(rng, n, 1)[:, 0]


def unique(rng):
    # The solutions are x₀ + ker A: one solution exactly when ker A = {0}.
    A, b = system(rng)
    x = numpy.linalg.lstsq(A, b, rcond=None)[0]
    kernel = A.shape[1] - numpy.linalg.matrix_rank(A)
    if not numpy.allclose(A @ x, b):
        return 'no solution'
    return bool(kernel == 0) or f'{kernel} free unknowns'


def cramer(rng):
    A, b = system(rng)
    delta = numpy.linalg.det(A)
    x = []
    for j in range(len(A)):
        Aj = A.copy()
        Aj[:, j] = b
        x.append(numpy.linalg.det(Aj) / delta)
    return A @ numpy.array(x), b


check("若Δ = |aᵢⱼ| ≠ 0，则方程组有唯一解", unique)
check("x₁ = Δ₁/Δ, x₂ = Δ₂/Δ, ⋯, xₙ = Δₙ/Δ, Δⱼ: column j of Δ replaced by b₁, ⋯, bₙ", cramer)
