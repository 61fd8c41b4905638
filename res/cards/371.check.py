from cardcheck import *
from linear import any_rank, dependent, kernel


def square(rng):
    n = rng.randint(1, 4)
    return any_rank(rng, n, n) if rng.random() < 0.5 else matrix(rng, n).astype(int)


def square_test(rng):
    vectors = square(rng)
    zero = round(numpy.linalg.det(vectors)) == 0
    return dependent(vectors) == zero or f'dependent: {dependent(vectors)}, |α₁ ⋯ αₙ| = {numpy.linalg.det(vectors)}'


def nonzero_solution(rng):
    A = square(rng)
    found = [x for x in kernel(A) if any(x)]
    if found and not numpy.array_equal(A @ numpy.array(found[0]), numpy.zeros(len(A))):
        return f'{found[0]} does not solve Ax = 0'
    return bool(found) == (round(numpy.linalg.det(A)) == 0) or 'Ax = 0 and |A| disagree'


def more_than_dimension(rng):
    n = rng.randint(1, 4)
    return dependent(matrix(rng, n, rng.randint(n + 1, n + 3)).astype(int)) or 'independent'


def part_of_independent(rng):
    n = rng.randint(1, 4)
    vectors = matrix(rng, n, rng.randint(1, n)).astype(int)
    if dependent(vectors):
        return True
    part = sorted(rng.sample(range(vectors.shape[1]), rng.randint(1, vectors.shape[1])))
    return not dependent(vectors[:, part]) or f'the part {part} is dependent'


check("s = n：α₁, ⋯, αₙ线性相关（无关）⇔ |α₁ ⋯ αₙ| = (≠) 0", square_test, samples=12)
check("A = (α₁, α₂, ⋯, αₙ)：Ax = 0有非零解 ⇔ |A| = 0", nonzero_solution, samples=12)
check("若s > n，则α₁, α₂, ⋯, αₛ必线性相关", more_than_dimension)
check("若α₁, α₂, ⋯, αₛ线性无关，则它的任一部分组也线性无关", part_of_independent)
