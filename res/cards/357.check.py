from cardcheck import *


def orders(rng, count):
    return [rng.randint(1, 4) for _ in range(count)]


def associative(rng):
    m, n, p, q = orders(rng, 4)
    A, B, C = matrix(rng, m, n), matrix(rng, n, p), matrix(rng, p, q)
    return (A @ B) @ C, A @ (B @ C)


def left_distributive(rng):
    m, n, p = orders(rng, 3)
    A, B, C = matrix(rng, m, n), matrix(rng, n, p), matrix(rng, n, p)
    return A @ (B + C), A @ B + A @ C


def right_distributive(rng):
    m, n, p = orders(rng, 3)
    A, B, C = matrix(rng, m, n), matrix(rng, p, m), matrix(rng, p, m)
    return (B + C) @ A, B @ A + C @ A


def scalars(rng):
    m, n, p = orders(rng, 3)
    A, B = matrix(rng, m, n), matrix(rng, n, p)
    k, l = rng.uniform(-5, 5), rng.uniform(-5, 5)
    return (k * A) @ (l * B), (k * l) * (A @ B)


def with_unit(side):
    def run(rng):
        m, n = orders(rng, 2)
        A = matrix(rng, m, n)
        return (A @ numpy.eye(n), A) if side == 'right' else (numpy.eye(m) @ A, A)
    return run


def with_zero(side):
    def run(rng):
        m, n, p = orders(rng, 3)
        A = matrix(rng, m, n)
        if side == 'right':
            return A @ numpy.zeros((n, p)), numpy.zeros((m, p))
        return numpy.zeros((p, m)) @ A, numpy.zeros((p, n))
    return run


check("(AB)C = A(BC)", associative)
check("A(B + C) = AB + AC", left_distributive)
check("(B + C)A = BA + CA", right_distributive)
check("(kA)(lB) = (kl)AB", scalars)
check("AE = A", with_unit('right'))
check("EA = A", with_unit('left'))
check("AO = O", with_zero('right'))
check("OA = O", with_zero('left'))
