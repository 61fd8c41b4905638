from cardcheck import *
from linear import any_rank, solutions

rank = numpy.linalg.matrix_rank


def system(rng):
    """A and β, β taken in the span of A's columns half of the time."""
    m, n = rng.randint(1, 4), rng.randint(1, 4)
    A = any_rank(rng, m, n)
    if rng.random() < 0.5:
        beta = A @ matrix(rng, n, 1, -2, 2)[:, 0].astype(int)
    else:
        beta = matrix(rng, m, 1)[:, 0].astype(int)
    return A, beta


def count(A, beta):
    """0, 1 or infinitely many (math.inf) solutions of Ax = β."""
    found = solutions(A, beta)
    if found is None:
        return 0
    x = numpy.array(found[0])
    if not numpy.array_equal(A @ x, beta):
        return -1
    return math.inf if found[1] else 1


def augmented(A, beta):
    return rank(numpy.column_stack([A, beta]))


def columns(rng):
    A, _ = system(rng)
    x = matrix(rng, A.shape[1], 1)[:, 0]
    return A @ x, sum(x[j] * A[:, j] for j in range(A.shape[1]))


def solvable(rng):
    A, beta = system(rng)
    has = count(A, beta) > 0
    # β → α₁, ⋯, αₙ: the least-squares combination of the columns gives β exactly.
    x = numpy.linalg.lstsq(A, beta, rcond=None)[0]
    expressed = bool(numpy.allclose(A @ x, beta))
    by_rank = augmented(A, beta) == rank(A)
    # The group of vectors α₁, ⋯, αₙ, β, its rank taken from the vectors as rows.
    by_group = rank(numpy.vstack([A.T, beta])) == rank(A.T)
    return bool(has == expressed == by_rank == by_group) or f'{has}, {expressed}, {by_rank}, {by_group}'


def case(which):
    def run(rng):
        A, beta = system(rng)
        r, ra, n = rank(A), augmented(A, beta), A.shape[1]
        stated = {0: ra > r, 1: ra == r == n, math.inf: ra == r < n}[which]
        return bool((count(A, beta) == which) == stated) or f'{count(A, beta)} solutions, γ(A|β) = {ra}, γ(A) = {r}'
    return run


check("Ax = β，即x₁α₁ + x₂α₂ + ⋯ + xₙαₙ = β", columns)
check("有解 ⇔ β → α₁, ⋯, αₙ ⇔ γ(A|β) = γ(A) ⇔ γ(α₁, ⋯, αₙ, β) = γ(α₁, ⋯, αₙ)", solvable, samples=12)
check("无解 ⇔ γ(A|β) > γ(A)", case(0), samples=12)
check("唯一解 ⇔ γ(A|β) = γ(A) = n", case(1), samples=12)
check("无穷多解 ⇔ γ(A|β) = γ(A) < n", case(math.inf), samples=12)
