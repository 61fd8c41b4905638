from cardcheck import *

# The attraction on a unit mass at P is the gradient of f∬ρ dσ/|P − Q| (Q in
# the lamina) in P's coordinates, taken here by complex steps at
# P = M(0, 0, a). The lamina: a rectangle in the xoy plane
# with a positive polynomial density; the integrals by Gauss–Legendre
# quadrature (the same rule on both sides, so the comparison is exact to
# rounding).
nodes, weights = numpy.polynomial.legendre.leggauss(20)


def setting(rng):
    x0, y0 = rng.uniform(-3, 2), rng.uniform(-3, 2)
    a, G = rng.uniform(0.3, 3), rng.uniform(0.5, 2)
    x1, y1 = x0 + rng.uniform(0.2, 3), y0 + rng.uniform(0.2, 3)
    c = [rng.uniform(0, 1) for _ in range(3)]
    x = ((x1 - x0)*(nodes + 1)/2 + x0)[:, None]
    y = ((y1 - y0)*(nodes + 1)/2 + y0)[None, :]
    dsigma = numpy.outer(weights, weights)*(x1 - x0)*(y1 - y0)/4
    rho = 0.5 + c[0]*x**2 + c[1]*y**2 + c[2]*(x*y)**2

    def potential(p):
        return G*(rho*dsigma/numpy.sqrt((x - p[0])**2 + (y - p[1])**2 + (0 - p[2])**2)).sum()

    def pull(k, h=1e-30):
        p = [0j, 0j, a + 0j]
        p[k] += 1j*h
        return potential(p).imag/h
    return x, y, a, G, rho, dsigma, pull


def component(k):
    def test(rng):
        x, y, a, f, rho, dsigma, pull = setting(rng)
        r3 = (x**2 + y**2 + a**2)**1.5
        card = [f*(rho*x*dsigma/r3).sum(), f*(rho*y*dsigma/r3).sum(), -f*a*(rho*dsigma/r3).sum()][k]
        return card, pull(k)
    return test


check("F_x = f∬_D ρ(x, y)x dσ/(x² + y² + a²)^(3/2)", component(0))
check("F_y = f∬_D ρ(x, y)y dσ/(x² + y² + a²)^(3/2)", component(1))
check("F_z = −fa∬_D ρ(x, y)dσ/(x² + y² + a²)^(3/2)", component(2))
