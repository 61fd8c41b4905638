from cardcheck import *
import itertools

# The determinants expanded by the permutation formula, a product taking
# ∂/∂x (row 2) of P, Q or R (row 3). With dydz, dzdx, dxdy in row 1 (random
# weights standing for them) against the left side's three coefficients at
# random points; with the direction cosines of the normal in row 1, as a
# surface integral over a random polynomial graph z = z(x, y) (upper side)
# against the left side integrated through r_ρ × r_θ.

P3 = numpy.polynomial.polynomial


def sign(p):
    return -1 if sum(p[i] > p[j] for i in range(3) for j in range(i + 1, 3)) % 2 else 1


def det(first, derivative):
    """det[[first], [∂/∂x, ∂/∂y, ∂/∂z], [P, Q, R]]; derivative(k, j) = ∂_k of the j-th of P, Q, R."""
    return sum(sign(p) * first[p[0]] * derivative(p[1], p[2]) for p in itertools.permutations(range(3)))


def fields(rng):
    cs = [numpy.array([[[rng.uniform(-2, 2) for _ in range(3)] for _ in range(3)] for _ in range(3)])
          for _ in range(3)]
    return lambda k, j, *p: P3.polyval3d(*p, P3.polyder(cs[j], axis=k))


def by_coordinates(rng):
    d = fields(rng)
    p = [rng.uniform(-2, 2) for _ in range(3)]
    e = [rng.uniform(-1, 1) for _ in range(3)]      # dydz, dzdx, dxdy
    left = ((d(1, 2, *p) - d(2, 1, *p)) * e[0] + (d(2, 0, *p) - d(0, 2, *p)) * e[1]
            + (d(0, 1, *p) - d(1, 0, *p)) * e[2])
    return left, det(e, lambda k, j: d(k, j, *p))


check("∬_Σ (∂R/∂y − ∂Q/∂z)dydz + (∂P/∂z − ∂R/∂x)dzdx + (∂Q/∂x − ∂P/∂y)dxdy"
      " = ∬_Σ det[[dydz, dzdx, dxdy], [∂/∂x, ∂/∂y, ∂/∂z], [P, Q, R]]", by_coordinates)

NODES, WEIGHTS = numpy.polynomial.legendre.leggauss(16)
U, W = (NODES + 1) / 2, WEIGHTS / 2
THETA = numpy.linspace(0, 2 * numpy.pi, 64, endpoint=False)


def by_cosines(rng):
    d = fields(rng)
    cz = numpy.array([[rng.uniform(-1, 1) for _ in range(3)] for _ in range(3)])
    cx, cy, a = rng.uniform(-1, 1), rng.uniform(-1, 1), rng.uniform(0.3, 1.5)
    rho, th = numpy.meshgrid(a * U, THETA, indexing='ij')
    c, s = numpy.cos(th), numpy.sin(th)
    px, py = cx + rho * c, cy + rho * s
    pz = P3.polyval2d(px, py, cz)
    zx, zy = (P3.polyval2d(px, py, P3.polyder(cz, axis=k)) for k in (0, 1))
    normal = numpy.cross(numpy.stack((c, s, zx * c + zy * s), -1),
                         numpy.stack((-rho * s, rho * c, rho * (-zx * s + zy * c)), -1))
    ds = numpy.linalg.norm(normal, axis=-1)
    cosines = [normal[..., k] / ds for k in range(3)]
    p = (px, py, pz)
    curl = (d(1, 2, *p) - d(2, 1, *p), d(2, 0, *p) - d(0, 2, *p), d(0, 1, *p) - d(1, 0, *p))
    left = sum(curl[k] * normal[..., k] for k in range(3))
    right = det(cosines, lambda k, j: d(k, j, *p)) * ds
    scale = a * 2 * numpy.pi / len(THETA)
    left, right = (scale * numpy.dot(W, v.sum(axis=1)) for v in (left, right))
    return bool(abs(left - right) <= 1e-9 * max(1, abs(left))) or f'{left} ≠ {right}'


check("∬_Σ (∂R/∂y − ∂Q/∂z)dydz + (∂P/∂z − ∂R/∂x)dzdx + (∂Q/∂x − ∂P/∂y)dxdy"
      " = ∬_Σ det[[cos α, cos β, cos γ], [∂/∂x, ∂/∂y, ∂/∂z], [P, Q, R]] ds", by_cosines)
