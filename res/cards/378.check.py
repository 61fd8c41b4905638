from cardcheck import *
from linear import any_rank, solutions

rank = numpy.linalg.matrix_rank


def system(rng, m=None, n=None):
    m = rng.randint(1, 4) if m is None else m
    n = rng.randint(1, 5) if n is None else n
    # Full row rank half of the time (almost surely, for a matrix of random entries).
    A = matrix(rng, m, n).astype(int) if rng.random() < 0.5 else any_rank(rng, m, n)
    return A, matrix(rng, m, 1)[:, 0].astype(int)


def bounds(rng):
    A, beta = system(rng)
    m = len(A)
    ranks = rank(numpy.column_stack([A, beta])), rank(A)
    return bool(max(ranks) <= m) or f'γ(A|β), γ(A) = {ranks}, m = {m}'


def full_row_rank(rng):
    A, beta = system(rng)
    m = len(A)
    if rank(A) != m:
        return True
    if rank(numpy.column_stack([A, beta])) != m:
        return 'γ(A|β) ≠ m'
    return solutions(A, beta) is not None or 'no solution'


def fewer_equations(rng):
    m = rng.randint(1, 3)
    A, beta = system(rng, m, rng.randint(m + 1, 5))
    n = A.shape[1]
    found = solutions(A, beta)
    unique = found is not None and not found[1]
    return bool(rank(A) < n) and not unique or f'γ(A) = {rank(A)}, unique: {unique}'


check("γ(A|β) ≤ m，γ(A) ≤ m，m为方程个数", bounds, samples=12)
check("当γ(A) = m时，γ(A|β) = m，方程组有解", full_row_rank, samples=12)
check("当m < n时，γ(A) < n，解不唯一", fewer_equations, samples=12)
