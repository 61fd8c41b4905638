from cardcheck import *
from quadrature import integrate

# N(0, 1): φ integrates to 1, with the mean 0 and the variance 1; Φ(x)
# against the closed form ½(1 + erf(x/√2)). Integrals by Gauss–Legendre
# quadrature over [−13, 13] (beyond it φ's mass is below 1e−37).


def phi(x):
    return 1/math.sqrt(2*math.pi)*numpy.exp(-x**2/2)


check("φ(x) = (1/√(2π)) e^(−x²/2), −∞ < x < +∞: ∫φ(x)dx = 1",
      lambda rng: (integrate(phi, -13, 13, 100), 1), samples=1)
check("N(0, 1): E(X) = 0", lambda rng: (integrate(lambda x: x*phi(x), -13, 13, 100), 0), samples=1)
check("N(0, 1): D(X) = 1", lambda rng: (integrate(lambda x: x**2*phi(x), -13, 13, 100), 1), samples=1)


def distribution_function(rng):
    x = rng.uniform(-7, 7)
    return integrate(phi, -13, x, 100), (1 + math.erf(x/math.sqrt(2)))/2


check("Φ(x) = (1/√(2π)) ∫_(−∞)^x e^(−t²/2) dt, −∞ < x < +∞", distribution_function)
