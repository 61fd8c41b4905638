from cardcheck import *


def f(x):
    return mpmath.exp(-x ** 2 / 2) / mpmath.sqrt(2 * mpmath.pi)


def quad(g):
    # Beyond ±15 the density carries less than 1e-49 of the probability; 15 digits
    # are plenty against a 1e-12 tolerance.
    with mpmath.workdps(15):
        return mpmath.quad(g, [-15, 0, 15])


check("f(x) = (1/√(2π))·e^(−x²/2), x ∈ (−∞, +∞): ∫f = 1", lambda rng: (quad(f), 1), samples=1)
check("f(x) = (1/√(2π))·e^(−x²/2): ∫x²f = 1, variance 1", lambda rng: (quad(lambda x: x * x * f(x)), 1),
      samples=1)
# The density of Φ, written through the error function.
derivative("f(x) = (1/√(2π))·e^(−x²/2) = Φ′(x)", "(1 + erf(x/sqrt(2)))/2", "exp(-x**2/2)/sqrt(2*pi)",
           x=(-6, 6))
