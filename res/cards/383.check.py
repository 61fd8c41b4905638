from cardcheck import *
from linear import unimodular


def integer_inverse(U):
    return numpy.round(numpy.linalg.inv(U))


def similar(rng):
    """A (of random rank) and B = U⁻¹AU, both integer matrices."""
    n = rng.randint(1, 4)
    r = rng.randint(0, n)
    A = matrix(rng, n, r, -2, 2) @ matrix(rng, r, n, -2, 2) if r else numpy.zeros((n, n))
    U = unimodular(rng, n)
    return A, integer_inverse(U) @ A @ U


def determinants(rng):
    A, B = similar(rng)
    return round(numpy.linalg.det(A)), round(numpy.linalg.det(B))


def ranks(rng):
    A, B = similar(rng)
    return numpy.linalg.matrix_rank(A), numpy.linalg.matrix_rank(B)


def characteristic(rng):
    A, B = similar(rng)
    x = sympy.Symbol('x')
    p, q = (sympy.Matrix(M.astype(int)).charpoly(x).all_coeffs() for M in (A, B))
    return numpy.array(p, dtype=float), numpy.array(q, dtype=float)


def eigenvalues(rng):
    # Diagonalisable A with eigenvalues apart, so that computed eigenvalues are accurate.
    n = rng.randint(1, 4)
    P, U = unimodular(rng, n), unimodular(rng, n)
    A = P @ numpy.diag(rng.sample(range(-4, 5), n)) @ integer_inverse(P)
    B = integer_inverse(U) @ A @ U
    return (numpy.sort_complex(numpy.linalg.eigvals(A)), numpy.sort_complex(numpy.linalg.eigvals(B)))


def eigenvectors(rng):
    """η an eigenvector of A or not, λ its eigenvalue or another: both sides must agree."""
    n = rng.randint(1, 4)
    values = [rng.randint(-2, 2) for _ in range(n)]
    P, U = unimodular(rng, n), unimodular(rng, n)
    A = P @ numpy.diag(values) @ integer_inverse(P)
    B = integer_inverse(U) @ A @ U
    k = rng.randrange(n)
    eta = rng.choice([P[:, k], P[:, k] + P[:, rng.randrange(n)], matrix(rng, n, 1)[:, 0]])
    value = rng.choice([values[k], rng.randint(-2, 2)])

    def belongs(M, v):
        return bool(numpy.any(v)) and numpy.array_equal(M @ v, value * v)
    of_A, of_B = belongs(A, eta), belongs(B, integer_inverse(U) @ eta)
    return of_A == of_B or f'η = {eta}, λ = {value}: for A {of_A}, for B {of_B}'


check("A ∼ B时：|A| = |B|", determinants)
check("A ∼ B时：γ(A) = γ(B)", ranks)
check("A与B有相同的特征多项式", characteristic)
check("从而特征值完全相同", eigenvalues)
check("η是A的属于λ的特征向量 ⇔ U⁻¹η是B的属于λ的特征向量 (U⁻¹AU = B)", eigenvectors, samples=16)
