from cardcheck import *


def blocks(rng):
    """Three square blocks of random orders and a matrix of blocks for them."""
    sizes = [rng.randint(1, 3) for _ in range(3)]
    edges = numpy.cumsum([0] + sizes)
    total = edges[-1]
    M = matrix(rng, total)
    where = [slice(edges[k], edges[k + 1]) for k in range(3)]
    return M, where


def block_triangular(rng):
    M, where = blocks(rng)
    upper, lower = M.copy(), M.copy()
    for r in range(3):
        for c in range(3):
            if r > c:
                upper[where[r], where[c]] = 0
            if r < c:
                lower[where[r], where[c]] = 0
    product = math.prod(numpy.linalg.det(M[w, w]) for w in where)
    got = [numpy.linalg.det(upper), numpy.linalg.det(lower)]
    return numpy.array(got), numpy.array([product, product])


check("|𝒜₁₁ 𝒜₁₂ 𝒜₁₃; 𝒜₂₂ 𝒜₂₃; 𝒜₃₃| = |𝒜₁₁; 𝒜₂₁ 𝒜₂₂; 𝒜₃₁ 𝒜₃₂ 𝒜₃₃| = |𝒜₁₁| |𝒜₂₂| |𝒜₃₃|", block_triangular)
