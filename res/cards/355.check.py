from cardcheck import *


def three(rng):
    m, n = rng.randint(1, 4), rng.randint(1, 4)
    return matrix(rng, m, n), matrix(rng, m, n), matrix(rng, m, n)


check("A + B = B + A", lambda rng: (lambda A, B, C: (A + B, B + A))(*three(rng)))
check("(A + B) + C = A + (B + C)", lambda rng: (lambda A, B, C: ((A + B) + C, A + (B + C)))(*three(rng)))
check("A + O = A", lambda rng: (lambda A, B, C: (A + numpy.zeros_like(A), A))(*three(rng)))
check("A + (−A) = O", lambda rng: (lambda A, B, C: (A + (-A), numpy.zeros_like(A)))(*three(rng)))
