from cardcheck import *


def factor(axis):
    def run(rng):
        n = rng.randint(1, 6)
        A = matrix(rng, n)
        i, k = rng.randrange(n), rng.uniform(-4, 4)
        B = A.copy()
        if axis == 0:
            B[i, :] *= k
        else:
            B[:, i] *= k
        return numpy.array(numpy.linalg.det(B)), numpy.array(k * numpy.linalg.det(A))
    return run


check("行列式某一行所有元素的公因子可以提到行列式符号的外面：|⋯ kaᵢ₁ ⋯ kaᵢₙ ⋯| = k·|⋯ aᵢ₁ ⋯ aᵢₙ ⋯|", factor(0))
check("行列式某一列所有元素的公因子可以提到行列式符号的外面", factor(1))
