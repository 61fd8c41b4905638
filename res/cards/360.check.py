from cardcheck import *
from linear import adjugate, any_rank

det = numpy.linalg.det


def square(rng):
    return matrix(rng, rng.randint(1, 5))


def near(a, b):
    return numpy.array(a), numpy.array(b)


def multiple(rng):
    A, l = square(rng), rng.uniform(-3, 3)
    return near(det(l * A), l ** len(A) * det(A))


def product(rng):
    n = rng.randint(1, 5)
    A, B = matrix(rng, n), matrix(rng, n)
    return near(det(A @ B), det(A) * det(B))


def power(rng):
    A, k = matrix(rng, rng.randint(1, 3), lo=-3, hi=3), rng.randint(0, 4)
    return near(det(numpy.linalg.matrix_power(A, k)), det(A) ** k)


def adjoint(rng):
    # Some samples of rank n − 1 or less, where A* is singular or zero.
    n = rng.randint(2, 5)
    A = any_rank(rng, n, n)
    return near(det(adjugate(A)), det(A) ** (n - 1))


check("|Aᵀ| = |A|", lambda rng: (lambda A: near(det(A.T), det(A)))(square(rng)))
check("|lA| = lⁿ|A|", multiple)
check("|AB| = |A||B|", product)
check("|Aᵏ| = |A|ᵏ", power)
check("|A⁻¹| = |A|⁻¹", lambda rng: (lambda A: near(det(numpy.linalg.inv(A)), 1 / det(A)))(invertible(rng, rng.randint(1, 5))))
check("|A*| = |A|ⁿ⁻¹", adjoint)
