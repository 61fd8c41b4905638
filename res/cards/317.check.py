from cardcheck import *
import itertools

# rot A⃗ from the determinant, expanded by the permutation formula (row 1
# the unit vectors, a product taking ∂/∂x of P, Q or R), against what the
# curl measures: the circulation of a random polynomial field round a small
# circle about a random point, per unit area, in a plane with a random
# unit normal n⃗, which tends to rot A⃗·n⃗.
P3 = numpy.polynomial.polynomial
THETA = numpy.linspace(0, 2 * numpy.pi, 32, endpoint=False)
H = 1e-3


def sign(p):
    return -1 if sum(p[i] > p[j] for i in range(3) for j in range(i + 1, 3)) % 2 else 1


def curl(rng):
    cs = [numpy.array([[[rng.uniform(-2, 2) for _ in range(3)] for _ in range(3)] for _ in range(3)])
          for _ in range(3)]
    p = numpy.array([rng.uniform(-2, 2) for _ in range(3)])
    unit = numpy.eye(3)
    d = lambda k, j: P3.polyval3d(*p, P3.polyder(cs[j], axis=k))
    rot = sum(sign(s) * unit[s[0]] * d(s[1], s[2]) for s in itertools.permutations(range(3)))
    n = numpy.array([rng.gauss(0, 1) for _ in range(3)])
    n /= numpy.linalg.norm(n)
    e1 = numpy.cross(n, [1, 0, 0] if abs(n[0]) < 0.9 else [0, 1, 0])
    e1 /= numpy.linalg.norm(e1)
    e2 = numpy.cross(n, e1)                       # (e1, e2, n) right-handed
    points = p[:, None] + H * (numpy.outer(e1, numpy.cos(THETA)) + numpy.outer(e2, numpy.sin(THETA)))
    tangent = H * (-numpy.outer(e1, numpy.sin(THETA)) + numpy.outer(e2, numpy.cos(THETA)))
    A = numpy.array([P3.polyval3d(*points, c) for c in cs])
    circulation = numpy.sum(A * tangent) * 2 * numpy.pi / len(THETA)
    a, b = rot @ n, circulation / (numpy.pi * H**2)
    return bool(abs(a - b) <= 1e-5 * max(1, abs(a))) or f'{a} ≠ {b}'


check("rot A⃗ = det[[i, j, k], [∂/∂x, ∂/∂y, ∂/∂z], [P, Q, R]]", curl)
