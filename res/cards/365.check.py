from cardcheck import *


def transposed(rng):
    A = matrix(rng, rng.randint(1, 6))
    return round(numpy.linalg.det(A)), round(numpy.linalg.det(A.T))


check("D = Dᵀ: |aᵢⱼ| = |aⱼᵢ|", transposed)
