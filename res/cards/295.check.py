from cardcheck import *
from quadrature import rule

# The volume element: the Jacobian determinant of (r, θ, z) ↦ (x, y, z),
# from partial derivatives taken numerically, must be r. Then a whole
# integral: Ω is the prism over the triangle 0 ≤ x ≤ s, 0 ≤ y ≤ x·tg α,
# between z₀ and z₁; in cylindrical coordinates 0 ≤ θ ≤ α, 0 ≤ r ≤ s/cos θ.
# Integrals by Gauss–Legendre quadrature.
m = mpmath
cylindrical = [lambda r, th, z: r*m.cos(th), lambda r, th, z: r*m.sin(th), lambda r, th, z: z]


def volume_element(rng):
    p = (m.mpf(rng.uniform(0, 5)), m.mpf(rng.uniform(-7, 7)), m.mpf(rng.uniform(-5, 5)))
    rows = [[m.diff(c, p, tuple(int(i == k) for i in range(3))) for k in range(3)] for c in cylindrical]
    return abs(m.det(m.matrix(rows))), p[0]


check("x = r cos θ, y = r sin θ, z = z: dxdydz = r dr dθ dz", volume_element)

functions = [lambda x, y, z: numpy.exp(x)*numpy.cos(y)*z**2, lambda x, y, z: x**2*y - z*x + 1,
             lambda x, y, z: 1/(1 + x**2 + y**2 + z**2)]


def prism(rng):
    f = rng.choice(functions)
    s, alpha = rng.uniform(0.2, 2), rng.uniform(0.1, 1.4)
    z0 = rng.uniform(-2, 1)
    z1 = z0 + rng.uniform(0.2, 2)
    z, wz = rule(16, z0, z1)
    x, wx = rule(16, 0, s)
    y, wy = rule(16, 0*x[:, None], x[:, None]*math.tan(alpha))
    cart = (f(x[:, None, None], y[:, :, None], z[None, None, :])
            * (wx[:, None]*wy)[:, :, None]*wz[None, None, :]).sum()
    th, wth = rule(16, 0, alpha)
    r, wr = rule(16, 0*th[:, None], s/numpy.cos(th)[:, None])
    F = lambda r, th, z: f(r*numpy.cos(th), r*numpy.sin(th), z)
    cyl = (F(r[:, :, None], th[:, None, None], z[None, None, :])*r[:, :, None]
           * (wth[:, None]*wr)[:, :, None]*wz[None, None, :]).sum()
    return cart, cyl


# Both sides are 16-point rules: seven good digits at worst.
check("∭_Ω f(x, y, z)dxdydz = ∭_Ω F(r, θ, z) r dr dθ dz, F(r, θ, z) = f(r cos θ, r sin θ, z)", prism,
      tolerance=1e-6)
