from cardcheck import *
from quadrature import rule

# Random polynomial P, Q, R. First line over a box, its six faces taken
# with the outward side; second line over a ball, whose outward normal
# gives α, β, γ. Gauss–Legendre quadrature in each direction (and, round
# the ball's axis, the trapezoid rule) is exact for these polynomials.
Poly3 = numpy.polynomial.polynomial
PHI = numpy.linspace(0, 2 * numpy.pi, 16, endpoint=False)


def fields(rng):
    cs = [numpy.array([[[rng.uniform(-2, 2) for _ in range(3)] for _ in range(3)] for _ in range(3)])
          for _ in range(3)]
    P, Q, R = (lambda x, y, z, c=c: Poly3.polyval3d(x, y, z, c) for c in cs)
    div = lambda x, y, z: (Poly3.polyval3d(x, y, z, Poly3.polyder(cs[0], axis=0))
                           + Poly3.polyval3d(x, y, z, Poly3.polyder(cs[1], axis=1))
                           + Poly3.polyval3d(x, y, z, Poly3.polyder(cs[2], axis=2)))
    return P, Q, R, div


def box(rng):
    P, Q, R, div = fields(rng)
    lo = [rng.uniform(-2, 1) for _ in range(3)]
    hi = [a + rng.uniform(0.2, 2) for a in lo]
    (x, wx), (y, wy), (z, wz) = (rule(8, a, b) for a, b in zip(lo, hi))
    X, Y, Z = numpy.meshgrid(x, y, z, indexing='ij')
    volume = numpy.einsum('i,j,k,ijk->', wx, wy, wz, div(X, Y, Z))

    def face(g, u, wu, v, wv):
        A, B = numpy.meshgrid(u, v, indexing='ij')
        return numpy.einsum('i,j,ij->', wu, wv, g(A, B))
    at = numpy.full_like
    flux = (face(lambda s, t: P(at(s, hi[0]), s, t) - P(at(s, lo[0]), s, t), y, wy, z, wz)      # dydz
            + face(lambda s, t: Q(t, at(s, hi[1]), s) - Q(t, at(s, lo[1]), s), z, wz, x, wx)    # dzdx
            + face(lambda s, t: R(s, t, at(s, hi[2])) - R(s, t, at(s, lo[2])), x, wx, y, wy))   # dxdy
    return agree(volume, flux)


def ball(rng):
    P, Q, R, div = fields(rng)
    c = [rng.uniform(-1, 1) for _ in range(3)]
    r = rng.uniform(0.3, 2)
    rho, wr = rule(8, 0, r)
    u, wu = rule(8, -1, 1)                            # u = cos θ
    dphi = 2 * numpy.pi / len(PHI)
    Rho, Uu, Ph = numpy.meshgrid(rho, u, PHI, indexing='ij')
    S = numpy.sqrt(1 - Uu**2)
    X, Y, Z = c[0] + Rho * S * numpy.cos(Ph), c[1] + Rho * S * numpy.sin(Ph), c[2] + Rho * Uu
    volume = numpy.einsum('i,j,ijk->', wr, wu, div(X, Y, Z) * Rho**2) * dphi
    Uu, Ph = numpy.meshgrid(u, PHI, indexing='ij')
    S = numpy.sqrt(1 - Uu**2)
    n = [S * numpy.cos(Ph), S * numpy.sin(Ph), Uu]
    alpha, beta, gamma = (numpy.arccos(v) for v in n)
    X, Y, Z = (c[k] + r * n[k] for k in range(3))
    g = P(X, Y, Z) * numpy.cos(alpha) + Q(X, Y, Z) * numpy.cos(beta) + R(X, Y, Z) * numpy.cos(gamma)
    surface = numpy.einsum('j,jk->', wu, g) * dphi * r**2
    return agree(volume, surface)


check("∭_Ω (∂P/∂x + ∂Q/∂y + ∂R/∂z)dv = ∯_Σ P dydz + Q dzdx + R dxdy", box)
check("∭_Ω (∂P/∂x + ∂Q/∂y + ∂R/∂z)dv = ∯_Σ (P cos α + Q cos β + R cos γ)ds", ball)
