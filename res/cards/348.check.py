from cardcheck import *


def triangular(rng):
    A = matrix(rng, rng.randint(1, 6))
    diagonal = math.prod(A[i, i] for i in range(len(A)))
    got = [numpy.linalg.det(numpy.triu(A)), numpy.linalg.det(numpy.tril(A))]
    return numpy.array(got), numpy.array([diagonal, diagonal])


check("|a₁₁ a₁₂ ⋯ a₁ₙ; a₂₂ ⋯ a₂ₙ; ⋯; aₙₙ| = |a₁₁; a₂₁ a₂₂; ⋯; aₙ₁ aₙ₂ ⋯ aₙₙ| = a₁₁a₂₂⋯aₙₙ", triangular)
