from cardcheck import *
from linear import unimodular


def repeated(rng):
    """A = PJP⁻¹: J has repeated eigenvalues, some of them in Jordan blocks."""
    n = rng.randint(2, 4)
    values = sorted(rng.randint(-2, 2) for _ in range(n))
    J = numpy.diag(values).astype(float)
    for i in range(n - 1):
        if values[i] == values[i + 1]:
            J[i, i + 1] = rng.randint(0, 1)
    P = unimodular(rng, n)
    return (P @ J @ numpy.round(numpy.linalg.inv(P))).astype(int), set(values)


def multiplicity(rng):
    A, values = repeated(rng)
    n = len(A)
    p = sympy.Matrix(A).charpoly()
    for value in values:
        # The multiplicity: how many derivatives of the characteristic polynomial vanish at λ.
        times, q = 0, p
        while q.eval(value) == 0:
            times, q = times + 1, q.diff()
        bound = n - numpy.linalg.matrix_rank(value * numpy.eye(n) - A)
        if times < bound:
            return f'λ = {value}: multiplicity {times} < {bound}'
    return True


def eigenvalues(rng):
    A = matrix(rng, rng.randint(1, 5))
    return A, numpy.linalg.eigvals(A)


check("n阶矩阵A的特征值λ的重数 ≥ n − r(λE − A)", multiplicity)
check("λ₁λ₂⋯λₙ = |A|", lambda rng: (lambda A, l: (numpy.array(numpy.prod(l)), numpy.array(numpy.linalg.det(A))))(*eigenvalues(rng)))
check("λ₁ + λ₂ + ⋯ + λₙ = tr(A)", lambda rng: (lambda A, l: (numpy.array(numpy.sum(l)), numpy.array(numpy.trace(A))))(*eigenvalues(rng)))
