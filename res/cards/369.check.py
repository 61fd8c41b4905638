from cardcheck import *


def add_multiple(axis):
    def run(rng):
        n = rng.randint(2, 6)
        A = matrix(rng, n)
        i, s = rng.sample(range(n), 2)
        k = rng.uniform(-4, 4)
        B = A.copy()
        if axis == 0:
            B[s, :] += k * A[i, :]
        else:
            B[:, s] += k * A[:, i]
        return numpy.array(numpy.linalg.det(B)), numpy.array(numpy.linalg.det(A))
    return run


check("第i行乘k加到第s行，行列式的值不变：|⋯ aᵢ₁ ⋯ aᵢₙ ⋯ aₛ₁ ⋯ aₛₙ ⋯| = |⋯ aᵢ₁ ⋯ aᵢₙ ⋯ kaᵢ₁+aₛ₁ ⋯ kaᵢₙ+aₛₙ ⋯|",
      add_multiple(0))
check("第i列乘k加到第s列，行列式的值不变", add_multiple(1))
