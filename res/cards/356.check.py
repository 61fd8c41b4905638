from cardcheck import *


def draw(rng):
    m, n = rng.randint(1, 4), rng.randint(1, 4)
    return matrix(rng, m, n), matrix(rng, m, n), rng.uniform(-5, 5), rng.uniform(-5, 5)


check("k(lA) = (kl)A", lambda rng: (lambda A, B, k, l: (k * (l * A), (k * l) * A))(*draw(rng)))
check("(k + l)A = kA + lA", lambda rng: (lambda A, B, k, l: ((k + l) * A, k * A + l * A))(*draw(rng)))
check("k(A + B) = kA + kB", lambda rng: (lambda A, B, k, l: (k * (A + B), k * A + k * B))(*draw(rng)))
check("1A = A", lambda rng: (lambda A, B, k, l: (1 * A, A))(*draw(rng)))
check("0A = O", lambda rng: (lambda A, B, k, l: (0 * A, numpy.zeros_like(A)))(*draw(rng)))
