from cardcheck import *
from multivariable import FUNCTIONS

# Rates along l are taken numerically; grad f is (f_x, f_y).
m = mpmath


def setting(rng):
    f = rng.choice(FUNCTIONS)
    x, y, phi = m.mpf(rng.uniform(-2, 2)), m.mpf(rng.uniform(-2, 2)), m.mpf(rng.uniform(0, 2*math.pi))
    grad = (m.diff(f, (x, y), (1, 0)), m.diff(f, (x, y), (0, 1)))
    rate = m.diff(lambda t: f(x + t*m.cos(phi), y + t*m.sin(phi)), 0)
    return rate, grad, phi


def dot_product(rng):
    rate, (gx, gy), phi = setting(rng)
    ex, ey = m.cos(phi), m.sin(phi)
    return rate, gx*ex + gy*ey


check("∂f/∂l = grad f(x, y)·e⃗, e⃗ = cos φ·i⃗ + sin φ·j⃗", dot_product, samples=12)
check("|e⃗| = |cos φ·i⃗ + sin φ·j⃗| = 1",
      lambda rng: (lambda phi: (m.hypot(m.cos(phi), m.sin(phi)), 1))(m.mpf(rng.uniform(0, 7))))


def projection(rng):
    """The projection of grad f on l: |grad f| times the cosine of the angle
    between the direction of grad f and l (angles measured from the x axis)."""
    rate, (gx, gy), phi = setting(rng)
    return rate, m.hypot(gx, gy)*m.cos(m.atan2(gy, gx) - phi)


check("∴ ∂f/∂l is the projection of grad f(x, y) on l", projection, samples=12)
