from cardcheck import *


def split(axis):
    def run(rng):
        n = rng.randint(1, 6)
        A = matrix(rng, n)
        i = rng.randrange(n)
        b, c = matrix(rng, 1, n)[0], matrix(rng, 1, n)[0]
        sums, with_b, with_c = A.copy(), A.copy(), A.copy()
        if axis == 0:
            sums[i, :], with_b[i, :], with_c[i, :] = b + c, b, c
        else:
            sums[:, i], with_b[:, i], with_c[:, i] = b + c, b, c
        det = numpy.linalg.det
        return round(det(sums)), round(det(with_b)) + round(det(with_c))
    return run


check("|⋯ bᵢ₁+cᵢ₁ ⋯ bᵢₙ+cᵢₙ ⋯| = |⋯ bᵢ₁ ⋯ bᵢₙ ⋯| + |⋯ cᵢ₁ ⋯ cᵢₙ ⋯| (a row of sums)", split(0))
check("a column of sums: the determinant is the sum of the two determinants", split(1))
