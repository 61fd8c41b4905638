from cardcheck import *
from triangles import angle, side, triangle


def shoelace(A, B, C):
    return abs(A[0] * B[1] - B[0] * A[1] + B[0] * C[1] - C[0] * B[1] + C[0] * A[1] - A[0] * C[1]) / 2


def height(P, Q, R):
    """Distance from P to the line QR: P's distance from its foot on QR."""
    d = (R[0] - Q[0], R[1] - Q[1])
    t = ((P[0] - Q[0]) * d[0] + (P[1] - Q[1]) * d[1]) / (d[0] ** 2 + d[1] ** 2)
    return side(P, (Q[0] + t * d[0], Q[1] + t * d[1]))


def agree(S, forms):
    if all(mpmath.almosteq(f, S, 1e-20) for f in forms):
        return True
    return f'S = {mpmath.nstr(S, 10)}, forms give {[mpmath.nstr(f, 10) for f in forms]}'


def by_heights(rng):
    A, B, C = triangle(rng)
    a, b, c = side(B, C), side(C, A), side(A, B)
    return agree(shoelace(A, B, C), [a * height(A, B, C) / 2, b * height(B, C, A) / 2, c * height(C, A, B) / 2])


def by_angles(rng):
    A, B, C = triangle(rng)
    a, b, c = side(B, C), side(C, A), side(A, B)
    return agree(shoelace(A, B, C), [a * b * mpmath.sin(angle(C, A, B)) / 2, b * c * mpmath.sin(angle(A, B, C)) / 2,
                                     c * a * mpmath.sin(angle(B, C, A)) / 2])


def by_vectors(rng):
    O, A, B = triangle(rng)
    OA, OB = (A[0] - O[0], A[1] - O[1]), (B[0] - O[0], B[1] - O[1])
    dot = OA[0] * OB[0] + OA[1] * OB[1]
    return shoelace(O, A, B), mpmath.sqrt((side(O, A) * side(O, B)) ** 2 - dot ** 2) / 2


check("S = ½a·hₐ = ½b·h_b = ½c·h_c（hₐ、h_b、h_c分别为边a、b、c上的高）", by_heights)
check("S = ½ab sin C = ½bc sin A = ½ca sin B", by_angles)
check("S_△OAB = ½√((|OA⃗|·|OB⃗|)² − (OA⃗·OB⃗)²)", by_vectors)
