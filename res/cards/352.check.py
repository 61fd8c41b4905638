from cardcheck import *


def block_diagonal(rng):
    parts = [matrix(rng, rng.randint(1, 3)) for _ in range(rng.randint(1, 4))]
    total = sum(len(p) for p in parts)
    M = numpy.zeros((total, total))
    at = 0
    for p in parts:
        M[at:at + len(p), at:at + len(p)] = p
        at += len(p)
    product = math.prod(numpy.linalg.det(p) for p in parts)
    return numpy.array(numpy.linalg.det(M)), numpy.array(product)


check("|A₁; A₂; ⋱; Aₙ| = |A₁| |A₂| ⋯ |Aₙ|", block_diagonal)
