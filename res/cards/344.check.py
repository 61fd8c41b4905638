from cardcheck import *


def cofactor(A, i, j):
    """(−1)^(i+j) times the determinant left when row i and column j are struck out."""
    minor = numpy.delete(numpy.delete(A, i, 0), j, 1)
    return (-1) ** (i + j) * numpy.linalg.det(minor)


def first_row(rng):
    n = rng.randint(1, 5)
    A = matrix(rng, n)
    expansion = sum(A[0, i] * cofactor(A, 0, i) for i in range(n))
    return numpy.array(expansion), numpy.array(numpy.linalg.det(A))


check("|aᵢⱼ| = a₁₁A₁₁ + a₁₂A₁₂ + ⋯ + a₁ₙA₁ₙ (A₁ᵢ the cofactor of a₁ᵢ)", first_row)
