from cardcheck import *
from triangles import angle, side, triangle


def circumradius(A, B, C):
    """Distance from A to the point O equally far from A, B and C:
    |OB|² = |OA|² and |OC|² = |OA|² are two linear equations in O."""
    a1, b1 = 2 * (B[0] - A[0]), 2 * (B[1] - A[1])
    a2, b2 = 2 * (C[0] - A[0]), 2 * (C[1] - A[1])
    c1 = B[0] ** 2 + B[1] ** 2 - A[0] ** 2 - A[1] ** 2
    c2 = C[0] ** 2 + C[1] ** 2 - A[0] ** 2 - A[1] ** 2
    det = a1 * b2 - a2 * b1
    return side(((c1 * b2 - c2 * b1) / det, (a1 * c2 - a2 * c1) / det), A)


def law(rng):
    A, B, C = triangle(rng)
    ratios = [side(B, C) / mpmath.sin(angle(A, B, C)), side(C, A) / mpmath.sin(angle(B, C, A)),
              side(A, B) / mpmath.sin(angle(C, A, B))]
    R2 = 2 * circumradius(A, B, C)
    if all(mpmath.almosteq(r, R2, 1e-20) for r in ratios):
        return True
    return f'a/sin A, b/sin B, c/sin C = {[mpmath.nstr(r, 10) for r in ratios]}, 2R = {mpmath.nstr(R2, 10)}'


check("a/sin A = b/sin B = c/sin C = 2R", law)
