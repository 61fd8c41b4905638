from cardcheck import *

# Both sides by their definitions over a fine inscribed polygon (two
# polygons, extrapolated): the left as Σ P·Δx + Q·Δy, the right as
# Σ (P cos α + Q cos β)·Δs, with α, β the angles that the tangent (taken
# from the start of L towards its end) makes with the x and y axes.
Poly = numpy.polynomial.Polynomial
Poly2 = numpy.polynomial.polynomial


def extrapolated(polygon):
    return (4 * polygon(4000) - polygon(2000)) / 3


def relation(rng):
    phi, psi = (Poly([rng.uniform(-2, 2) for _ in range(4)]) for _ in range(2))
    if rng.random() < 0.5:  # the other direction along the same arc
        phi, psi = phi(Poly([0, -1])), psi(Poly([0, -1]))
    a = rng.uniform(-1.5, 0.5)
    b = a + rng.uniform(0.3, 2)
    p, q = (numpy.array([[rng.uniform(-2, 2) for _ in range(3)] for _ in range(3)]) for _ in range(2))
    P = lambda x, y: Poly2.polyval2d(x, y, p)
    Q = lambda x, y: Poly2.polyval2d(x, y, q)

    def coordinates(n):
        t = numpy.linspace(a, b, n + 1)
        m = (t[1:] + t[:-1]) / 2
        return numpy.dot(P(phi(m), psi(m)), numpy.diff(phi(t))) + numpy.dot(Q(phi(m), psi(m)), numpy.diff(psi(t)))

    def arc_length(n):
        t = numpy.linspace(a, b, n + 1)
        m = (t[1:] + t[:-1]) / 2
        theta = numpy.arctan2(psi.deriv()(m), phi.deriv()(m))
        alpha = numpy.abs(theta)
        beta = numpy.abs(numpy.angle(numpy.exp(1j * (theta - numpy.pi / 2))))
        ds = numpy.hypot(numpy.diff(phi(t)), numpy.diff(psi(t)))
        return numpy.dot(P(phi(m), psi(m)) * numpy.cos(alpha) + Q(phi(m), psi(m)) * numpy.cos(beta), ds)

    left, right = extrapolated(coordinates), extrapolated(arc_length)
    return bool(abs(left - right) <= 1e-8 * max(1, abs(left))) or f'{left} ≠ {right}'


check("∫_L P dx + Q dy = ∫_L (P cos α + Q cos β) ds", relation)
