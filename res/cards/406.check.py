from cardcheck import *
from quadrature import integrate

# The card names the moments; each expression is checked against moments
# known from the tables of the laws:
#   X ~ E(λ):   E(Xᵏ) = k!/λᵏ, E((X − E(X))ᵏ) = !k/λᵏ (!k: the derangements
#               of k things: 0, 1, 2, 9, 44, 265 for k = 1…6);
#   X ~ N(0, σ²): E(|X|ᵏ) = σᵏ 2^(k/2) Γ((k + 1)/2)/√π.
# Integrals by composite Gauss–Legendre quadrature, cut off where the density
# is below e^(−60) (E(λ)) or e^(−98) (N(0, σ²)).
derangements = [1, 0, 1, 2, 9, 44, 265]


def exponential(rng):
    lam, k = rng.uniform(0.2, 3), rng.randint(1, 6)
    f = lambda x: lam*numpy.exp(-lam*x)
    E = lambda g: integrate(lambda x: g(x)*f(x), 0, 60/lam, 16, 30)
    return lam, k, E


def raw(rng):
    lam, k, E = exponential(rng)
    return E(lambda x: x**k), math.factorial(k)/lam**k


def central(rng):
    lam, k, E = exponential(rng)
    mean = E(lambda x: x)
    return E(lambda x: (x - mean)**k), derangements[k]/lam**k


def absolute(rng):
    sigma, k = rng.uniform(0.2, 3), rng.randint(1, 6)
    f = lambda x: numpy.exp(-x**2/(2*sigma**2))/(math.sqrt(2*math.pi)*sigma)
    return integrate(lambda x: abs(x)**k*f(x), -14*sigma, 0, 16, 30) \
        + integrate(lambda x: abs(x)**k*f(x), 0, 14*sigma, 16, 30), \
        sigma**k*2**(k/2)*math.gamma((k + 1)/2)/math.sqrt(math.pi)


check("X的k阶原点矩: E(Xᵏ)", raw)
check("X的k阶绝对原点矩: E(|X|ᵏ)", absolute)
check("X的k阶中心矩: E((X − E(X))ᵏ)", central)
