from cardcheck import *
from triangles import angle, side, triangle


def measured(rng):
    """A random triangle's sides a, b, c and its angles A, B, C opposite them."""
    A, B, C = triangle(rng)
    return side(B, C), side(C, A), side(A, B), angle(A, B, C), angle(B, C, A), angle(C, A, B)


def law(which):
    def run(rng):
        a, b, c, A, B, C = measured(rng)
        return {'a': (a ** 2, b ** 2 + c ** 2 - 2 * b * c * mpmath.cos(A)),
                'b': (b ** 2, c ** 2 + a ** 2 - 2 * c * a * mpmath.cos(B)),
                'c': (c ** 2, a ** 2 + b ** 2 - 2 * a * b * mpmath.cos(C))}[which]
    return run


check("a² = b² + c² − 2bc cos A", law('a'))
check("b² = c² + a² − 2ca cos B", law('b'))
check("c² = a² + b² − 2ab cos C", law('c'))
