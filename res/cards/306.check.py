from cardcheck import *
from quadrature import integrate

# The card's integral over the parameter against the line integral's own
# definition, Σ P·Δx + Q·Δy at the midpoints of a fine inscribed polygon
# (two fine polygons, extrapolated), and against u(end) − u(start) when
# P dx + Q dy is the differential of u.
Poly = numpy.polynomial.Polynomial
Poly2 = numpy.polynomial.polynomial


def curve(rng):
    return [Poly([rng.uniform(-2, 2) for _ in range(4)]) for _ in range(2)]


def card(P, Q, phi, psi, a, b):
    dphi, dpsi = phi.deriv(), psi.deriv()
    return integrate(lambda t: P(phi(t), psi(t)) * dphi(t) + Q(phi(t), psi(t)) * dpsi(t), a, b, 40)


def by_polygon(P, Q, phi, psi, a, b):
    def polygon(n):
        t = numpy.linspace(a, b, n + 1)
        m = (t[1:] + t[:-1]) / 2
        return (numpy.dot(P(phi(m), psi(m)), numpy.diff(phi(t)))
                + numpy.dot(Q(phi(m), psi(m)), numpy.diff(psi(t))))
    return (4 * polygon(4000) - polygon(2000)) / 3


def interval(rng):
    a = rng.uniform(-1.5, 0.5)
    return a, a + rng.uniform(0.3, 2)


def random_field(rng):
    p, q = (numpy.array([[rng.uniform(-2, 2) for _ in range(3)] for _ in range(3)]) for _ in range(2))
    return (lambda x, y: Poly2.polyval2d(x, y, p)), (lambda x, y: Poly2.polyval2d(x, y, q))


def polygon_sum(rng):
    (phi, psi), (a, b), (P, Q) = curve(rng), interval(rng), random_field(rng)
    return agree(card(P, Q, phi, psi, a, b), by_polygon(P, Q, phi, psi, a, b))


def exact_differential(rng):
    (phi, psi), (a, b) = curve(rng), interval(rng)
    c = numpy.array([[rng.uniform(-2, 2) for _ in range(4)] for _ in range(4)])
    u = lambda x, y: Poly2.polyval2d(x, y, c)
    P = lambda x, y: Poly2.polyval2d(x, y, Poly2.polyder(c, axis=0))
    Q = lambda x, y: Poly2.polyval2d(x, y, Poly2.polyder(c, axis=1))
    return agree(card(P, Q, phi, psi, a, b), u(phi(b), psi(b)) - u(phi(a), psi(a)))


check("∫_L P dx + Q dy = ∫_α^β {P[φ(t), ψ(t)]φ′(t) + Q[φ(t), ψ(t)]ψ′(t)}dt", polygon_sum)
check("∫_L P dx + Q dy = ∫_α^β {Pφ′ + Qψ′}dt (P dx + Q dy = du)", exact_differential)
