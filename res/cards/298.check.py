from cardcheck import *

# A uniform box [x₀, x₀ + a] × [y₀, y₀ + b] × [z₀, z₀ + c] of mass M has about
# the axes through its centre (x_c, y_c, z_c) the moments M(b² + c²)/12,
# M(a² + c²)/12, M(a² + b²)/12; about the coordinate axes the parallel axis
# theorem adds M times the squared distance of the centre from the axis.
# Integrals by Gauss–Legendre quadrature (polynomial integrands: exact).
nodes, weights = numpy.polynomial.legendre.leggauss(4)
p, q, r = numpy.meshgrid(*[(nodes + 1)/2]*3, indexing='ij')
w = numpy.einsum('i,j,k->ijk', weights, weights, weights)/8


def box(rng):
    lo = [rng.uniform(-3, 3) for _ in range(3)]
    a, b, c = (rng.uniform(0.1, 3) for _ in range(3))
    rho = rng.uniform(0.1, 3)
    x, y, z = lo[0] + a*p, lo[1] + b*q, lo[2] + c*r
    xc, yc, zc = lo[0] + a/2, lo[1] + b/2, lo[2] + c/2
    M = rho*a*b*c
    integrate = lambda g: (g*w).sum()*a*b*c
    return ([integrate((y**2 + z**2)*rho), integrate((x**2 + z**2)*rho), integrate((x**2 + y**2)*rho)],
            [M*((b**2 + c**2)/12 + yc**2 + zc**2), M*((a**2 + c**2)/12 + xc**2 + zc**2),
             M*((a**2 + b**2)/12 + xc**2 + yc**2)])


def axis(k):
    return lambda rng: (lambda got, want: (got[k], want[k]))(*box(rng))


check("I_x = ∭_Ω (y² + z²)ρ dv", axis(0))
check("I_y = ∭_Ω (x² + z²)ρ dv", axis(1))
check("I_z = ∭_Ω (x² + y²)ρ dv", axis(2))
