from cardcheck import *


def diagonal(rng):
    a = [rng.randint(-5, 5) for _ in range(rng.randint(1, 6))]
    return round(numpy.linalg.det(numpy.diag(a))), math.prod(a)


check("diag(a₁₁, a₂₂, ⋯, aₙₙ) has determinant a₁₁a₂₂⋯aₙₙ", diagonal)
