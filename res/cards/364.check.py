from cardcheck import *

rank = numpy.linalg.matrix_rank


def any_matrix(rng, s, n):
    """An s×n matrix of random rank from 1 to min(s, n)."""
    r = rng.randint(1, min(s, n))
    return matrix(rng, s, r, -2, 2) @ matrix(rng, r, n, -2, 2)


def orders(rng):
    return [rng.randint(1, 5) for _ in range(3)]


def transpose(rng):
    s, n, _ = orders(rng)
    A = any_matrix(rng, s, n)
    return rank(A), rank(A.T)


def sum_bound(rng):
    s, n, _ = orders(rng)
    A, B = any_matrix(rng, s, n), any_matrix(rng, s, n)
    if rng.random() < 0.3:
        B = -A + any_matrix(rng, s, n)  # the sum's rank well below the bound
    return bool(rank(A + B) <= rank(A) + rank(B)) or f'r(A+B) = {rank(A + B)}'


def product_bound(rng):
    s, n, t = orders(rng)
    A, B = any_matrix(rng, s, n), any_matrix(rng, n, t)
    r = rank(A @ B)
    return bool(r <= rank(A) and r <= rank(B)) or f'r(AB) = {r}, r(A) = {rank(A)}, r(B) = {rank(B)}'


def sylvester(rng):
    s, n, t = orders(rng)
    A, B = any_matrix(rng, s, n), any_matrix(rng, n, t)
    return bool(rank(A @ B) >= rank(A) + rank(B) - n) or f'r(AB) = {rank(A @ B)}, r(A) = {rank(A)}, r(B) = {rank(B)}'


def zero_product(rng):
    # B's columns are taken from the null space of A, so AB = O.
    s, n, t = orders(rng)
    A = any_matrix(rng, s, n)
    kernel = numpy.linalg.svd(A)[2][rank(A):].T
    if kernel.shape[1] == 0:
        B = numpy.zeros((n, t))
    else:
        B = kernel @ numpy.array([[rng.uniform(-2, 2) for _ in range(t)] for _ in range(kernel.shape[1])])
    if not numpy.allclose(A @ B, 0):
        return 'AB ≠ O'
    return bool(rank(A) + rank(B) <= n) or f'r(A) = {rank(A)}, r(B) = {rank(B)}, n = {n}'


check("r(A) = r(Aᵀ)", transpose)
check("r(A + B) ≤ r(A) + r(B)", sum_bound, samples=12)
check("r(AB) ≤ r(A), r(B)", product_bound, samples=12)
check("r(A_{s×n}B_{n×t}) ≥ r(A) + r(B) − n", sylvester, samples=12)
check("若A_{s×n}B_{n×t} = O，则r(A) + r(B) ≤ n", zero_product, samples=12)
