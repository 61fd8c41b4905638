from cardcheck import *

# E(λ): the density integrates to 1, with the mean 1/λ and the variance 1/λ²;
# the card's F is ∫_(−∞)^x f(t)dt on both sides of 0. Integrals split at 0.
m = mpmath


def density(lam):
    return lambda x: lam*m.exp(-lam*x) if x > 0 else 0


def integrate(g, upto=m.inf):
    return m.quad(g, [-m.inf] + ([0] if upto > 0 else []) + [upto])


def F(x, lam):
    return 1 - m.exp(-lam*x) if x >= 0 else 0


def rate(rng):
    return m.mpf(rng.uniform(0.05, 8))


check("f(x) = λe^(−λx) (x > 0), 0 (其他): ∫f(x)dx = 1",
      lambda rng: (integrate(density(rate(rng))), 1), samples=4)


def mean_variance(rng):
    lam = rate(rng)
    f = density(lam)
    mean = integrate(lambda x: x*f(x))
    return m.matrix([mean, integrate(lambda x: (x - mean)**2*f(x))]), m.matrix([1/lam, 1/lam**2])


def close(pair):
    a, b = pair
    return m.norm(a - b) <= 1e-12*max(1, m.norm(b)) or f'{a.T} ≠ {b.T}'


check("E(λ): E(X) = 1/λ, D(X) = 1/λ²", lambda rng: close(mean_variance(rng)), samples=4)


def distribution_function(rng):
    lam = rate(rng)
    x = rng.choice([-rng.uniform(0, 5), rng.uniform(0, 10)/lam, m.mpf(0)])
    return F(x, lam), integrate(density(lam), upto=x)


check("F(x) = 0 (x < 0), 1 − e^(−λx) (x ≥ 0)", distribution_function, samples=10)
