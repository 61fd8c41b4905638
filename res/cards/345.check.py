from cardcheck import *

# The card defines the minor and the cofactor; the definition is checked by
# what makes Aᵢⱼ the cofactor: D changes by t·Aᵢⱼ when aᵢⱼ grows by t.


def coefficient(rng):
    n = rng.randint(2, 5)
    A = matrix(rng, n)
    i, j = rng.randint(1, n), rng.randint(1, n)
    M = numpy.delete(numpy.delete(A, i - 1, 0), j - 1, 1)
    cofactor = (-1) ** (i + j) * round(numpy.linalg.det(M))
    t = rng.choice([-3, -2, -1, 1, 2, 3])
    B = A.copy()
    B[i - 1, j - 1] += t
    return round(numpy.linalg.det(B)) - round(numpy.linalg.det(A)), t * cofactor


check("Aᵢⱼ = (−1)^(i+j) Mᵢⱼ, Mᵢⱼ the minor of aᵢⱼ", coefficient, samples=12)
