from cardcheck import *

# Σ: a random polynomial graph z = z(x, y) over a disk, upper side; Γ its
# rim, counterclockwise seen from above. P, Q, R random polynomials. The
# surface integral through the parametrisation (ρ, θ) ↦ (x, y, z), whose
# r_ρ × r_θ gives dydz, dzdx, dxdy; Gauss–Legendre in ρ and the trapezoid
# rule in θ are exact for these integrands.
P3 = numpy.polynomial.polynomial
NODES, WEIGHTS = numpy.polynomial.legendre.leggauss(16)
U, W = (NODES + 1) / 2, WEIGHTS / 2
THETA = numpy.linspace(0, 2 * numpy.pi, 64, endpoint=False)


def setting(rng):
    cs = [numpy.array([[[rng.uniform(-2, 2) for _ in range(3)] for _ in range(3)] for _ in range(3)])
          for _ in range(3)]
    F = [lambda x, y, z, c=c: P3.polyval3d(x, y, z, c) for c in cs]
    d = lambda k, axis: (lambda x, y, z: P3.polyval3d(x, y, z, P3.polyder(cs[k], axis=axis)))
    curl = (lambda *p: d(2, 1)(*p) - d(1, 2)(*p),
            lambda *p: d(0, 2)(*p) - d(2, 0)(*p),
            lambda *p: d(1, 0)(*p) - d(0, 1)(*p))
    cz = numpy.array([[rng.uniform(-1, 1) for _ in range(3)] for _ in range(3)])
    g = [lambda x, y, c=c: P3.polyval2d(x, y, c) for c in (cz, P3.polyder(cz, axis=0), P3.polyder(cz, axis=1))]
    disk = (rng.uniform(-1, 1), rng.uniform(-1, 1), rng.uniform(0.3, 1.5))
    return F, curl, g, disk


def surface(curl, g, disk):
    cx, cy, a = disk
    rho, th = numpy.meshgrid(a * U, THETA, indexing='ij')
    c, s = numpy.cos(th), numpy.sin(th)
    x, y = cx + rho * c, cy + rho * s
    z, zx, zy = (h(x, y) for h in g)
    r_rho = (c, s, zx * c + zy * s)
    r_th = (-rho * s, rho * c, rho * (-zx * s + zy * c))
    normal = numpy.cross(numpy.stack(r_rho, -1), numpy.stack(r_th, -1))
    values = sum(curl[k](x, y, z) * normal[..., k] for k in range(3))
    return a * 2 * numpy.pi / len(THETA) * numpy.dot(W, values.sum(axis=1))


def rim(F, g, disk):
    cx, cy, a = disk
    x, y = cx + a * numpy.cos(THETA), cy + a * numpy.sin(THETA)
    dx, dy = -a * numpy.sin(THETA), a * numpy.cos(THETA)
    z, zx, zy = (h(x, y) for h in g)
    dz = zx * dx + zy * dy
    return 2 * numpy.pi / len(THETA) * numpy.sum(F[0](x, y, z) * dx + F[1](x, y, z) * dy + F[2](x, y, z) * dz)


def stokes(rng):
    F, curl, g, disk = setting(rng)
    left, right = surface(curl, g, disk), rim(F, g, disk)
    return bool(abs(left - right) <= 1e-9 * max(1, abs(left))) or f'{left} ≠ {right}'


check("∬_Σ (∂R/∂y − ∂Q/∂z)dydz + (∂P/∂z − ∂R/∂x)dzdx + (∂Q/∂x − ∂P/∂y)dxdy = ∮_Γ P dx + Q dy + R dz",
      stokes)
