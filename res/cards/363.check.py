from cardcheck import *

det, inv = numpy.linalg.det, numpy.linalg.inv


def blocks(rng):
    """A of order m, B of order n, and two arbitrary blocks for *."""
    m, n = rng.randint(1, 3), rng.randint(1, 3)
    return m, n, matrix(rng, m), matrix(rng, n), matrix(rng, n, m), matrix(rng, m, n)


def determinant(k):
    """Case k of the card's four block determinants: (computed, stated)."""
    def run(rng):
        m, n, A, B, S, T = blocks(rng)
        O = numpy.zeros
        full = [numpy.block([[A, O((m, n))], [S, B]]),
                numpy.block([[A, T], [O((n, m)), B]]),
                numpy.block([[O((m, n)), A], [B, S]]),
                numpy.block([[T, A], [B, O((n, m))]])][k]
        sign = 1 if k < 2 else (-1) ** (m * n)
        return numpy.array(det(full)), numpy.array(sign * det(A) * det(B))
    return run


def regular_blocks(rng):
    m, n = rng.randint(1, 3), rng.randint(1, 3)
    return m, n, invertible(rng, m), invertible(rng, n)


def diagonal_inverse(rng):
    m, n, A, B = regular_blocks(rng)
    O = numpy.zeros
    return (inv(numpy.block([[A, O((m, n))], [O((n, m)), B]])),
            numpy.block([[inv(A), O((m, n))], [O((n, m)), inv(B)]]))


def secondary_inverse(rng):
    m, n, A, B = regular_blocks(rng)
    O = numpy.zeros
    return (inv(numpy.block([[O((m, n)), A], [B, O((n, m))]])),
            numpy.block([[O((n, m)), inv(B)], [inv(A), O((m, n))]]))


check("|A O; * B| = |A||B|", determinant(0))
check("|A *; O B| = |A||B|", determinant(1))
check("|O A; B *| = (−1)ᵐⁿ|A||B|", determinant(2), samples=12)
check("|* A; B O| = (−1)ᵐⁿ|A||B|", determinant(3), samples=12)
check("(A O; O B)⁻¹ = (A⁻¹ O; O B⁻¹)", diagonal_inverse)
check("(O A; B O)⁻¹ = (O B⁻¹; A⁻¹ O)", secondary_inverse)

