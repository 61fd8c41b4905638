from cardcheck import *

# Σ: a random polynomial graph z = z(x, y) over a rectangle, either side.
# The left side by its definition over a fine triangulation (two meshes,
# extrapolated): the field at each triangle's centroid times the signed
# areas of the triangle's shadows on the yz, zx and xy planes. The right
# side by quadrature over the rectangle, with α, β, γ the angles between
# the chosen normal and the axes and ds = √(1 + z_x² + z_y²) dxdy.
Poly2 = numpy.polynomial.polynomial
NODES, WEIGHTS = numpy.polynomial.legendre.leggauss(24)
U, W = (NODES + 1) / 2, WEIGHTS / 2


def shadow(a, b, c, i, j):
    """Signed area of the triangle's projection on the plane of axes i, j."""
    return ((b[..., i] - a[..., i]) * (c[..., j] - a[..., j]) - (c[..., i] - a[..., i]) * (b[..., j] - a[..., j])) / 2


def relation(rng):
    cz = numpy.array([[rng.uniform(-1, 1) for _ in range(3)] for _ in range(3)])
    z = lambda x, y: Poly2.polyval2d(x, y, cz)
    zx = lambda x, y: Poly2.polyval2d(x, y, Poly2.polyder(cz, axis=0))
    zy = lambda x, y: Poly2.polyval2d(x, y, Poly2.polyder(cz, axis=1))
    fields = [numpy.array([[[rng.uniform(-2, 2) for _ in range(2)] for _ in range(2)] for _ in range(2)])
              for _ in range(3)]
    P, Q, R = (lambda x, y, w, c=c: Poly2.polyval3d(x, y, w, c) for c in fields)
    x0, y0 = rng.uniform(-1.5, 0.5), rng.uniform(-1.5, 0.5)
    x1, y1 = x0 + rng.uniform(0.3, 1), y0 + rng.uniform(0.3, 1)
    side = rng.choice([1, -1])  # 1: the upper side, normal with cos γ > 0

    def mesh(n):
        x, y = numpy.meshgrid(numpy.linspace(x0, x1, n + 1), numpy.linspace(y0, y1, n + 1), indexing='ij')
        p = numpy.stack([x, y, z(x, y)], axis=-1)
        total = 0
        for a, b, c in ((p[:-1, :-1], p[1:, :-1], p[1:, 1:]), (p[:-1, :-1], p[1:, 1:], p[:-1, 1:])):
            if side < 0:
                b, c = c, b
            m = [((a + b + c) / 3)[..., k] for k in range(3)]
            total += numpy.sum(P(*m) * shadow(a, b, c, 1, 2) + Q(*m) * shadow(a, b, c, 2, 0)
                               + R(*m) * shadow(a, b, c, 0, 1))
        return total

    left = (4 * mesh(80) - mesh(40)) / 3
    x, y = numpy.meshgrid(x0 + (x1 - x0) * U, y0 + (y1 - y0) * U, indexing='ij')
    w, gx, gy = z(x, y), zx(x, y), zy(x, y)
    length = numpy.sqrt(1 + gx**2 + gy**2)
    n = [side * v / length for v in (-gx, -gy, numpy.ones_like(gx))]
    alpha, beta, gamma = (numpy.arccos(v) for v in n)
    g = (P(x, y, w) * numpy.cos(alpha) + Q(x, y, w) * numpy.cos(beta) + R(x, y, w) * numpy.cos(gamma)) * length
    right = (x1 - x0) * (y1 - y0) * numpy.einsum('i,j,ij->', W, W, g)
    return bool(abs(left - right) <= 1e-6 * max(1, abs(left))) or f'{left} ≠ {right}'


check("∬_Σ P dydz + Q dzdx + R dxdy = ∬_Σ (P cos α + Q cos β + R cos γ)ds", relation, samples=3)
