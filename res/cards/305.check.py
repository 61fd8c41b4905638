from cardcheck import *
from quadrature import integrate

# The card's integral over the parameter against the line integral's own
# definition: Σ f(midpoint)·chord over a fine inscribed polygon (two
# fine polygons, extrapolated).


def poly(rng, degree):
    return numpy.polynomial.Polynomial([rng.uniform(-2, 2) for _ in range(degree + 1)])


def regular(rng):
    """A cubic with |φ′| ≥ 0.25 on [−1, 1]: the curve has no cusp there."""
    c1 = rng.choice([-1, 1]) * rng.uniform(1.5, 3)
    return numpy.polynomial.Polynomial([rng.uniform(-2, 2), c1, rng.uniform(-0.25, 0.25), rng.uniform(-0.25, 0.25)])


def field(rng):
    c = [rng.uniform(-2, 2) for _ in range(6)]
    return lambda x, y: c[0] + c[1]*x + c[2]*y + c[3]*x*x + c[4]*x*y + c[5]*y*y


def by_polygon(f, phi, psi, a, b):
    def polygon(n):
        t = numpy.linspace(a, b, n + 1)
        x, y = phi(t), psi(t)
        mx, my = phi((t[1:] + t[:-1]) / 2), psi((t[1:] + t[:-1]) / 2)
        return numpy.dot(f(mx, my), numpy.hypot(numpy.diff(x), numpy.diff(y)))
    return (4 * polygon(4000) - polygon(2000)) / 3


def first_kind(x_is_t):
    def test(rng):
        f = field(rng)
        a = rng.uniform(-1, 0.5)
        b = rng.uniform(a + 0.3, 1)
        phi = numpy.polynomial.Polynomial([0, 1]) if x_is_t else regular(rng)
        psi = poly(rng, 3)
        dphi, dpsi = phi.deriv(), psi.deriv()
        card = integrate(lambda t: f(phi(t), psi(t)) * numpy.sqrt(dphi(t)**2 + dpsi(t)**2), a, b, 60)
        exact = by_polygon(f, phi, psi, a, b)
        return bool(abs(card - exact) <= 1e-9 * max(1, abs(exact))) or f'{card} ≠ {exact}'
    return test


check("∫_L f(x, y)ds = ∫_α^β f[φ(t), ψ(t)]√(φ′²(t) + ψ′²(t)) dt (α < β)", first_kind(False))
check("特殊情况 x = t, y = φ(t): ∫_L f(x, y)ds = ∫_α^β f[t, φ(t)]√(1 + φ′²(t)) dt", first_kind(True))
