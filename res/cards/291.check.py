from cardcheck import *
from quadrature import over_triangle

# Areas known without the card: a plane over a triangle D lifts it to a
# triangle in space (area by Heron's formula from its sides); the cylinder
# z = √(R² − y²) over [0, L] × [−c, c] is a strip of width L around an arc of
# length 2R arcsin(c/R). Partial derivatives by complex steps; the double
# integrals by Gauss–Legendre quadrature.
nodes, weights = numpy.polynomial.legendre.leggauss(40)


def partials(z, x, y, h=1e-30):
    return (z(x + 1j*h, y).imag/h, z(x, y + 1j*h).imag/h)


def area_integrand(z):
    def g(x, y):
        zx, zy = partials(z, x + 0j, y + 0j)
        return numpy.sqrt(1 + zx**2 + zy**2)
    return g


def heron(p, q, r):
    a, b, c = numpy.linalg.norm(q - r), numpy.linalg.norm(p - r), numpy.linalg.norm(p - q)
    s = (a + b + c)/2
    return math.sqrt(max(s*(s - a)*(s - b)*(s - c), 0))


def plane(rng):
    p, q, c = (rng.uniform(-3, 3) for _ in range(3))
    z = lambda x, y: p*x + q*y + c
    vs = [numpy.array([rng.uniform(-3, 3), rng.uniform(-3, 3)]) for _ in range(3)]
    lifted = [numpy.array([v[0], v[1], z(v[0], v[1])]) for v in vs]
    return over_triangle(area_integrand(z), vs, 40).real, heron(*lifted)


def cylinder(rng):
    R, L = rng.uniform(0.5, 3), rng.uniform(0.1, 3)
    c = R*rng.uniform(0.05, 0.9)
    z = lambda x, y: numpy.sqrt(R**2 - y**2)
    g = area_integrand(z)
    x, y = L/2*(nodes + 1), c*nodes
    total = L/2*c*(g(x[:, None] + 0j, y[None, :] + 0j)*numpy.outer(weights, weights)).sum()
    return total.real, L*2*R*math.asin(c/R)


text = "A = ∬_D √(1 + (∂z/∂x)² + (∂z/∂y)²) dxdy"
# Quadratures over the region: about ten good digits.
check(text + " (plane z = px + qy + c)", plane, tolerance=1e-9)
check(text + " (cylinder z = √(R² − y²))", cylinder, tolerance=1e-9)
