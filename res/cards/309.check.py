from cardcheck import *

# The card's double integral over D_xy against the surface integral's own
# definition, Σ f(centroid)·area over a fine triangulation of Σ (two
# meshes, extrapolated), and against spherical caps, whose area and ∬ z ds
# are known in closed form.
Poly2 = numpy.polynomial.polynomial
NODES, WEIGHTS = numpy.polynomial.legendre.leggauss(24)
U, W = (NODES + 1) / 2, WEIGHTS / 2          # on [0, 1]
THETA = numpy.linspace(0, 2 * numpy.pi, 32, endpoint=False)


def card_over_rectangle(f, z, zx, zy, x0, x1, y0, y1):
    x, y = numpy.meshgrid(x0 + (x1 - x0) * U, y0 + (y1 - y0) * U, indexing='ij')
    g = f(x, y, z(x, y)) * numpy.sqrt(1 + zx(x, y)**2 + zy(x, y)**2)
    return (x1 - x0) * (y1 - y0) * numpy.einsum('i,j,ij->', W, W, g)


def by_triangles(f, z, x0, x1, y0, y1):
    def mesh(n):
        x, y = numpy.meshgrid(numpy.linspace(x0, x1, n + 1), numpy.linspace(y0, y1, n + 1), indexing='ij')
        p = numpy.stack([x, y, z(x, y)], axis=-1)
        total = 0
        for a, b, c in ((p[:-1, :-1], p[1:, :-1], p[1:, 1:]), (p[:-1, :-1], p[1:, 1:], p[:-1, 1:])):
            area = numpy.linalg.norm(numpy.cross(b - a, c - a), axis=-1) / 2
            m = (a + b + c) / 3
            total += numpy.sum(f(m[..., 0], m[..., 1], m[..., 2]) * area)
        return total
    return (4 * mesh(80) - mesh(40)) / 3


def graph(rng):
    cz = numpy.array([[rng.uniform(-1, 1) for _ in range(3)] for _ in range(3)])
    cf = numpy.array([[[rng.uniform(-2, 2) for _ in range(2)] for _ in range(2)] for _ in range(2)])
    z = lambda x, y: Poly2.polyval2d(x, y, cz)
    zx = lambda x, y: Poly2.polyval2d(x, y, Poly2.polyder(cz, axis=0))
    zy = lambda x, y: Poly2.polyval2d(x, y, Poly2.polyder(cz, axis=1))
    f = lambda x, y, w: Poly2.polyval3d(x, y, w, cf)
    x0, y0 = rng.uniform(-1.5, 0.5), rng.uniform(-1.5, 0.5)
    box = (x0, x0 + rng.uniform(0.3, 1), y0, y0 + rng.uniform(0.3, 1))
    return agree(card_over_rectangle(f, z, zx, zy, *box), by_triangles(f, z, *box), 1e-6)


def cap(rng):
    # z = √(R² − x² − y²) over the disk x² + y² ≤ a²; f = 1 + cz.
    R = rng.uniform(0.5, 3)
    a, c = R * rng.uniform(0.1, 0.9), rng.uniform(-2, 2)
    rho, th = numpy.meshgrid(a * U, THETA, indexing='ij')
    x, y = rho * numpy.cos(th), rho * numpy.sin(th)
    z = numpy.sqrt(R**2 - x**2 - y**2)
    zx, zy = -x / z, -y / z
    g = (1 + c * z) * numpy.sqrt(1 + zx**2 + zy**2) * rho
    card = a * 2 * numpy.pi / len(THETA) * numpy.dot(W, g.sum(axis=1))
    known = 2 * numpy.pi * R * (R - numpy.sqrt(R**2 - a**2)) + c * numpy.pi * R * a**2
    return agree(card, known, 1e-10)


check("∬_Σ f(x, y, z)ds = ∬_(D_xy) f[x, y, z(x, y)]√(1 + z_x² + z_y²) dxdy", graph, samples=3)
check("∬_Σ f(x, y, z)ds = ∬_(D_xy) f[x, y, z(x, y)]√(1 + z_x² + z_y²) dxdy (spherical cap)", cap)
