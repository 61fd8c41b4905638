from cardcheck import *


def exchange(axis):
    def run(rng):
        n = rng.randint(2, 6)
        A = matrix(rng, n)
        i, s = rng.sample(range(n), 2)
        B = A.copy()
        if axis == 0:
            B[[i, s], :] = B[[s, i], :]
        else:
            B[:, [i, s]] = B[:, [s, i]]
        return round(numpy.linalg.det(B)), -round(numpy.linalg.det(A))
    return run


check("对换行列式的两行，行列式变号：|⋯ aᵢ₁ ⋯ aᵢₙ ⋯ aₛ₁ ⋯ aₛₙ ⋯| = −|⋯ aₛ₁ ⋯ aₛₙ ⋯ aᵢ₁ ⋯ aᵢₙ ⋯|", exchange(0))
check("对换行列式的两列，行列式变号", exchange(1))
