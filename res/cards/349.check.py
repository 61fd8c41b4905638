from cardcheck import *


def secondary(rng):
    n = rng.randint(1, 6)
    A = matrix(rng, n)
    i, j = numpy.indices((n, n))
    above = numpy.where(i + j <= n - 1, A, 0)  # nothing below the secondary diagonal
    below = numpy.where(i + j >= n - 1, A, 0)  # nothing above it
    product = (-1) ** (n * (n - 1) // 2) * math.prod(A[k, n - 1 - k] for k in range(n))
    got = [round(numpy.linalg.det(above)), round(numpy.linalg.det(below))]
    return numpy.array(got, dtype=float), numpy.array([product, product], dtype=float)


check("|a₁₁ ⋯ a₁ₙ; a₂₁ ⋯ a₂,ₙ₋₁; ⋯; aₙ₁| = |a₁ₙ; a₂,ₙ₋₁ a₂ₙ; ⋯; aₙ,₁ ⋯ aₙₙ| = (−1)^(n(n−1)/2) a₁ₙa₂,ₙ₋₁⋯aₙ₁",
      secondary, samples=12)
