from cardcheck import *
from triangles import angle, triangle


def forms(A, B, C):
    """The four statements of the chain, each true or false."""
    pi = mpmath.pi
    return [mpmath.almosteq(A + B + C, pi, 1e-20), mpmath.almosteq(C, pi - (A + B), 1e-20),
            mpmath.almosteq(C / 2, pi / 2 - (A + B) / 2, 1e-20), mpmath.almosteq(2 * C, 2 * pi - 2 * (A + B), 1e-20)]


def chain(rng):
    # The angles of a triangle make every form true; angles with another
    # sum make every form false.
    P, Q, R = triangle(rng)
    A, B, C = angle(P, Q, R), angle(Q, R, P), angle(R, P, Q)
    if forms(A, B, C) != [True] * 4:
        return f'angles {A}, {B}, {C}: {forms(A, B, C)}'
    C2 = C + rng.choice([-1, 1]) * rng.uniform(0.01, 1)
    if forms(A, B, C2) != [False] * 4:
        return f'angles {A}, {B}, {C2}: {forms(A, B, C2)}'
    return True


check("在△ABC中：A + B + C = π ⇔ C = π − (A + B) ⇔ C/2 = π/2 − (A + B)/2 ⇔ 2C = 2π − 2(A + B)", chain)
