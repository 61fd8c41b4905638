from cardcheck import *

# Moments of inertia known without the card, for uniform density ρ:
#   the rectangle [x₀, x₀ + a] × [y₀, y₀ + b] of mass M = ρab:
#     I_x = M(b²/12 + y_c²), I_y = M(a²/12 + x_c²) (the centre (x_c, y_c),
#     by the parallel axis theorem);
#   the triangle with the base from (0, 0) to (b, 0) and the apex (c, h),
#     about its base: I_x = ρbh³/12.
# Integrals by Gauss–Legendre quadrature (polynomial integrands: exact).
nodes, weights = numpy.polynomial.legendre.leggauss(8)
s, t = numpy.meshgrid((nodes + 1)/2, (nodes + 1)/2, indexing='ij')
w = numpy.outer(weights, weights)/4


def rectangle(rng):
    x0, y0, a, b, rho = (rng.uniform(-3, 3), rng.uniform(-3, 3), rng.uniform(0.1, 4), rng.uniform(0.1, 4),
                         rng.uniform(0.1, 3))
    x, y = x0 + a*s, y0 + b*t
    integrate = lambda g: (g*w).sum()*a*b
    M, xc, yc = rho*a*b, x0 + a/2, y0 + b/2
    return (integrate(y**2*rho), integrate(x**2*rho)), (M*(b**2/12 + yc**2), M*(a**2/12 + xc**2))


def triangle(rng):
    b, c, h, rho = rng.uniform(0.1, 4), rng.uniform(-3, 3), rng.uniform(0.1, 4), rng.uniform(0.1, 3)
    # (s, t) ↦ (0, 0) + s(b, 0) + st(c − b, h); the Jacobian is s·bh
    y = s*t*h
    return (y**2*rho*s*b*h*w).sum(), rho*b*h**3/12


check("I_x = ∬_D y²ρ(x, y)dσ (rectangle)", lambda rng: (lambda got, want: (got[0], want[0]))(*rectangle(rng)))
check("I_x = ∬_D y²ρ(x, y)dσ (triangle about its base)", triangle)
check("I_y = ∬_D x²ρ(x, y)dσ (rectangle)", lambda rng: (lambda got, want: (got[1], want[1]))(*rectangle(rng)))
