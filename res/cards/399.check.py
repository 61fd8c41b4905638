from cardcheck import *
from quadrature import integrate

# N(μ, σ²): the density integrates to 1, with the mean μ and the variance σ²;
# F(x) against the closed form ½(1 + erf((x − μ)/(σ√2))). Integrals by
# Gauss–Legendre quadrature over μ ± 13σ (beyond it the density's mass is
# below 1e−37).


def f(x, mu, sigma):
    return 1/(math.sqrt(2*math.pi)*sigma)*numpy.exp(-(x - mu)**2/(2*sigma**2))


def parameters(rng):
    return rng.uniform(-5, 5), rng.uniform(0.1, 4)


def moment(g, want):
    def test(rng):
        mu, sigma = parameters(rng)
        return integrate(lambda x: g(x, mu)*f(x, mu, sigma), mu - 13*sigma, mu + 13*sigma, 100), want(mu, sigma)
    return test


check("f(x) = (1/(√(2π)σ)) e^(−(x − μ)²/(2σ²)), −∞ < x < +∞: ∫f(x)dx = 1",
      moment(lambda x, mu: 1, lambda mu, sigma: 1))
check("N(μ, σ²): E(X) = μ", moment(lambda x, mu: x, lambda mu, sigma: mu))
check("N(μ, σ²): D(X) = σ²", moment(lambda x, mu: (x - mu)**2, lambda mu, sigma: sigma**2))


def distribution_function(rng):
    mu, sigma = parameters(rng)
    x = mu + sigma*rng.uniform(-6, 6)
    return integrate(lambda t: f(t, mu, sigma), mu - 13*sigma, x, 100), (1 + math.erf((x - mu)/(sigma*math.sqrt(2))))/2


check("F(x) = (1/(√(2π)σ)) ∫_(−∞)^x e^(−(t − μ)²/(2σ²)) dt", distribution_function)
