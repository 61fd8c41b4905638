from cardcheck import *

m = mpmath
spherical = [lambda r, ph, th: r*m.sin(ph)*m.cos(th), lambda r, ph, th: r*m.sin(ph)*m.sin(th),
             lambda r, ph, th: r*m.cos(ph)]


def volume_element(rng):
    """The Jacobian determinant of (r, φ, θ) ↦ (x, y, z), numerically."""
    p = (m.mpf(rng.uniform(0, 5)), m.mpf(rng.uniform(0, math.pi)), m.mpf(rng.uniform(0, 2*math.pi)))
    rows = [[m.diff(c, p, tuple(int(i == k) for i in range(3))) for k in range(3)] for c in spherical]
    return abs(m.det(m.matrix(rows))), p[0]**2*m.sin(p[1])


check("x = r sin φ cos θ, y = r sin φ sin θ, z = r cos φ: dxdydz = r² sin φ dr dφ dθ", volume_element)

# Whole integrals known without spherical coordinates:
#   over the ball of radius R, ∭ x^(2i) y^(2j) z^(2k) dv
#     = 2Γ(i+½)Γ(j+½)Γ(k+½)/Γ(i+j+k+3/2) · R^(2(i+j+k)+3)/(2(i+j+k)+3);
#   the ellipsoid with the half axes a, b, c has the volume 4πabc/3.
# Iterated integrals by quadrature: the trapezoid rule in θ (periodic),
# Gauss–Legendre in φ and r.
th = numpy.arange(64)*2*math.pi/64
ph_nodes, ph_weights = numpy.polynomial.legendre.leggauss(64)
TH, PH = numpy.meshgrid(th, math.pi/2*(ph_nodes + 1), indexing='ij')
W = numpy.outer(numpy.full(64, 2*math.pi/64), math.pi/2*ph_weights)
r_nodes, r_weights = numpy.polynomial.legendre.leggauss(8)


def spherical_integral(F, outer):
    """∫₀^(2π) dθ ∫₀^π dφ ∫₀^(outer(φ,θ)) F(r, φ, θ) r² sin φ dr."""
    R = outer(PH, TH)[:, :, None]
    r, wr = R/2*(r_nodes + 1), R/2*r_weights
    ph, th = PH[:, :, None], TH[:, :, None]
    return (F(r, ph, th)*r**2*numpy.sin(ph)*wr*W[:, :, None]).sum()


def ball(rng):
    i, j, k = (rng.randint(0, 2) for _ in range(3))
    R = rng.uniform(0.3, 2)
    n = 2*(i + j + k)
    known = 2*math.gamma(i + .5)*math.gamma(j + .5)*math.gamma(k + .5)/math.gamma(i + j + k + 1.5) \
        * R**(n + 3)/(n + 3)
    F = lambda r, ph, th: (r*numpy.sin(ph)*numpy.cos(th))**(2*i)*(r*numpy.sin(ph)*numpy.sin(th))**(2*j) \
        * (r*numpy.cos(ph))**(2*k)
    return spherical_integral(F, lambda ph, th: R + 0*ph), known


check("∭_Ω f(x, y, z)dxdydz = ∭_Ω F(r, φ, θ) r² sin φ dr dφ dθ (ball)", ball)


def ellipsoid(rng):
    a, b, c = (rng.uniform(1, 2) for _ in range(3))
    # The boundary r(φ, θ) of the ellipsoid x²/a² + y²/b² + z²/c² = 1.
    bound = lambda ph, th: 1/numpy.sqrt((numpy.sin(ph)*numpy.cos(th)/a)**2 + (numpy.sin(ph)*numpy.sin(th)/b)**2
                                        + (numpy.cos(ph)/c)**2)
    return spherical_integral(lambda r, ph, th: 1 + 0*r, bound), 4*math.pi*a*b*c/3


check("= ∫₀^(2π) dθ ∫₀^π dφ ∫₀^(r(φ,θ)) F(r, φ, θ) r² sin φ dr (ellipsoid, F = 1)", ellipsoid)
