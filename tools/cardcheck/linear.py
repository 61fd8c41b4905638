"""Linear algebra for the matrix and vector cards' checks: random matrices
of any rank, of determinant 1, rotations and matrices whose eigenvalues
lie well apart; exact solving of Ax = b over the fractions; the
adjugate."""

from fractions import Fraction

import numpy

from cardcheck import invertible, matrix


def any_rank(rng, m, n):
    """An m×n integer matrix of random rank from 1 to min(m, n), so that
    singular and rank-deficient matrices are drawn too."""
    r = rng.randint(1, min(m, n))
    return (matrix(rng, m, r, -2, 2) @ matrix(rng, r, n, -2, 2)).astype(int)


def unimodular(rng, n):
    """An integer matrix with determinant 1, so that its inverse is an integer matrix too."""
    L = numpy.tril(matrix(rng, n, lo=-1, hi=1), -1) + numpy.eye(n)
    U = numpy.triu(matrix(rng, n, lo=-1, hi=1), 1) + numpy.eye(n)
    return L @ U


def rotation(rng):
    """A random rotation: its columns e₁, e₂, e₃ are orthonormal and right-handed."""
    q, r = numpy.linalg.qr(numpy.array([[rng.uniform(-1, 1) for _ in range(3)] for _ in range(3)]))
    q = q*numpy.sign(numpy.diag(r))
    return q if numpy.linalg.det(q) > 0 else -q


def solutions(A, b):
    """Every x with Ax = b, by exact elimination over the fractions (A and
    b of whole numbers): None if there is none, else a solution and a
    basis of the x with Ax = 0."""
    rows = [[Fraction(int(v)) for v in row] + [Fraction(int(v))] for row, v in zip(A.tolist(), b)]
    n = len(rows[0]) - 1
    pivots = []
    for c in range(n + 1):
        p = next((i for i in range(len(pivots), len(rows)) if rows[i][c] != 0), None)
        if p is None:
            continue
        if c == n:
            return None
        r = len(pivots)
        rows[r], rows[p] = rows[p], rows[r]
        rows[r] = [v / rows[r][c] for v in rows[r]]
        for i in range(len(rows)):
            if i != r and rows[i][c] != 0:
                rows[i] = [v - rows[i][c] * w for v, w in zip(rows[i], rows[r])]
        pivots.append(c)
    x = [Fraction(0)] * n
    for r, c in enumerate(pivots):
        x[c] = rows[r][n]
    kernel = []
    for f in (c for c in range(n) if c not in pivots):
        k = [Fraction(0)] * n
        k[f] = Fraction(1)
        for r, c in enumerate(pivots):
            k[c] = -rows[r][f]
        kernel.append(k)
    return x, kernel


def kernel(A):
    """A basis of the x with Ax = 0; empty when 0 is the only one."""
    return solutions(A, [0] * len(A))[1]


def dependent(vectors):
    """The columns are linearly dependent: some combination of them with
    coefficients not all 0 gives the zero vector."""
    return bool(kernel(vectors))


def adjugate(A):
    """A*: entry (j, i) is the cofactor of aᵢⱼ."""
    n = len(A)
    adj = numpy.empty((n, n))
    for i in range(n):
        for j in range(n):
            adj[j, i] = (-1) ** (i + j) * numpy.linalg.det(numpy.delete(numpy.delete(A, i, 0), j, 1))
    return adj


def separated(rng, regular=False):
    """A random n×n matrix (invertible if `regular`), n from 1 to 4, whose
    eigenvalues lie well apart, which keeps the computed eigenvalues and
    eigenvectors accurate: A, its eigenvalues and the eigenvectors as the
    columns of a matrix, in the same order."""
    while True:
        n = rng.randint(1, 4)
        A = invertible(rng, n) if regular else matrix(rng, n)
        values, vectors = numpy.linalg.eig(A)
        if all(abs(a - b) > 1e-3 for i, a in enumerate(values) for b in values[:i]):
            return A, values, vectors
