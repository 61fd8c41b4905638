from cardcheck import *
from multivariable import FUNCTIONS

# The rate of change of f along the ray from (x, y) at the angle φ to the x
# axis, taken numerically, against the card's combination of the partial
# derivatives.
m = mpmath


def directional(rng):
    f = rng.choice(FUNCTIONS)
    x, y, phi = m.mpf(rng.uniform(-2, 2)), m.mpf(rng.uniform(-2, 2)), m.mpf(rng.uniform(0, 2*math.pi))
    along = m.diff(lambda t: f(x + t*m.cos(phi), y + t*m.sin(phi)), 0)
    f_x, f_y = m.diff(f, (x, y), (1, 0)), m.diff(f, (x, y), (0, 1))
    return along, f_x*m.cos(phi) + f_y*m.sin(phi)


check("∂f/∂l = (∂f/∂x) cos φ + (∂f/∂y) sin φ (φ: the angle from the x axis to l)", directional, samples=12)
