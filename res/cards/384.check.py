from cardcheck import *
from fractions import Fraction


def squares(A):
    """Congruence by elementary steps: (P, d) with PᵀAP = diag(d), exactly."""
    n = len(A)
    M = [[Fraction(int(v)) for v in row] for row in A]
    P = [[Fraction(int(i == j)) for j in range(n)] for i in range(n)]

    def add(i, j, f):  # column i += f·column j, then row i += f·row j
        for r in range(n):
            M[r][i] += f * M[r][j]
            P[r][i] += f * P[r][j]
        for c in range(n):
            M[i][c] += f * M[j][c]

    def swap(i, j):
        for r in range(n):
            M[r][i], M[r][j] = M[r][j], M[r][i]
            P[r][i], P[r][j] = P[r][j], P[r][i]
        M[i], M[j] = M[j], M[i]

    for k in range(n):
        p = next((i for i in range(k, n) if M[i][i] != 0), None)
        if p is None:
            pair = next(((i, j) for i in range(k, n) for j in range(k, n) if M[i][j] != 0), None)
            if pair is None:
                break
            add(pair[0], pair[1], 1)  # the diagonal place becomes 2·M[i][j] ≠ 0
            p = pair[0]
        swap(k, p)
        for i in range(k + 1, n):
            if M[i][k] != 0:
                add(i, k, -M[i][k] / M[k][k])
    return P, [M[i][i] for i in range(n)]


def positive_definite(A):
    """xᵀAx > 0 for every x ≠ 0: xᵀAx = Σ dₖyₖ² with y = P⁻¹x. Where some dₖ ≤ 0,
    x = P's column k is a witness, its form computed from A itself."""
    P, d = squares(A)
    for k in range(len(A)):
        if d[k] <= 0:
            x = [row[k] for row in P]
            form = sum(x[i] * int(A[i][j]) * x[j] for i in range(len(A)) for j in range(len(A)))
            if form > 0:
                raise ValueError('the reduction is wrong')
            return False
    return True


def symmetric(rng):
    """A real symmetric matrix of order 1 to 4: random, or MMᵀ (semidefinite), or MMᵀ shifted."""
    n = rng.randint(1, 4)
    kind = rng.randrange(3)
    if kind == 0:
        M = matrix(rng, n)
        return (M + M.T).astype(int)
    M = matrix(rng, n, rng.randint(1, n), -2, 2)
    shift = rng.randint(-2, 2) if kind == 2 else 0
    return (M @ M.T + shift * numpy.eye(n)).astype(int)


def congruent(rng):
    if rng.random() < 0.5:
        # A ≃ E: A = CᵀEC for an invertible C.
        C = invertible(rng, rng.randint(1, 4))
        return positive_definite((C.T @ C).astype(int)) or 'A ≃ E but not positive definite'
    A = symmetric(rng)
    if not positive_definite(A):
        return True
    P, d = squares(A)
    C = numpy.array(P, dtype=float) @ numpy.diag([1 / math.sqrt(v) for v in d])
    return C.T @ A @ C, numpy.eye(len(A))


def factor(rng):
    A = symmetric(rng)
    try:
        C = numpy.linalg.cholesky(A).T
        found = bool(numpy.allclose(C.T @ C, A) and abs(numpy.linalg.det(C)) > 0.5)
    except numpy.linalg.LinAlgError:
        found = False
    return positive_definite(A) == found or f'A = {A.tolist()}'


def inertia(rng):
    # The index from a congruence taken in the reverse order of the variables.
    A = symmetric(rng)
    _, d = squares(A[::-1, ::-1])
    index = sum(v > 0 for v in d)
    return positive_definite(A) == (index == len(A)) or f'A = {A.tolist()}, index {index}'


def eigenvalues(rng):
    A = symmetric(rng)
    positive = bool(numpy.all(numpy.linalg.eigvalsh(A) > 1e-9))
    return positive_definite(A) == positive or f'A = {A.tolist()}'


def minors(rng):
    A = symmetric(rng)
    positive = all(round(numpy.linalg.det(A[:k, :k])) > 0 for k in range(1, len(A) + 1))
    return positive_definite(A) == positive or f'A = {A.tolist()}'


check("A正定 ⇔ A ≃ E", congruent, samples=12)
check("A正定 ⇔ 存在实可逆矩阵C，使A = CᵀC", factor, samples=16)
check("A正定 ⇔ A的正惯性指数为n", inertia, samples=16)
check("A正定 ⇔ A的特征值全大于0", eigenvalues, samples=16)
check("A正定 ⇔ A的顺序主子式全大于0", minors, samples=16)
