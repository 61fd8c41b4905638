from cardcheck import *
from linear import any_rank, kernel


def homogeneous(nonzero):
    def run(rng):
        m, n = rng.randint(1, 5), rng.randint(1, 4)
        A = matrix(rng, m, n).astype(int) if rng.random() < 0.5 else any_rank(rng, m, n)
        r = numpy.linalg.matrix_rank(A)
        others = kernel(A)  # a basis of the solutions; empty when 0 is the only one
        if nonzero:
            return (len(others) > 0) == bool(r < n) or f'γ(A) = {r}, {len(others)} independent solutions'
        return (len(others) == 0) == bool(r == n) or f'γ(A) = {r}, {len(others)} independent solutions'
    return run


check("Ax = 0只有零解 ⇔ γ(A) = n（A列满秩）", homogeneous(False), samples=12)
check("Ax = 0有非零解 ⇔ γ(A) < n", homogeneous(True), samples=12)
