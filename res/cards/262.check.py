from cardcheck import *


def f(x, mu, sigma):
    return mpmath.exp(-(x - mu) ** 2 / (2 * sigma ** 2)) / (mpmath.sqrt(2 * mpmath.pi) * sigma)


def Phi(z):
    """The standard normal distribution function, through the error function."""
    return (1 + mpmath.erf(z / mpmath.sqrt(2))) / 2


def quad(g, *points):
    # 15 digits are plenty against a 1e-12 tolerance and twice as quick.
    with mpmath.workdps(15):
        return mpmath.quad(g, sorted(points))


def normal(rng):
    return mpmath.mpf(rng.uniform(-5, 5)), mpmath.mpf(rng.uniform(0.2, 4))


# Beyond 15σ from μ the density carries less than 1e-49 of the probability: those
# ends stand in for ±∞ and keep the quadrature quick.
def moment(power, expected):
    def run(rng):
        mu, sigma = normal(rng)
        got = quad(lambda x: (x - mu) ** power * f(x, mu, sigma), mu - 15 * sigma, mu, mu + 15 * sigma)
        return got, expected(mu, sigma)
    return run


def distribution(rng):
    mu, sigma = normal(rng)
    x = mpmath.mpf(rng.uniform(-9, 9))
    return quad(lambda t: f(t, mu, sigma), min(x, mu - 15 * sigma), x), Phi((x - mu) / sigma)


def interval(rng):
    mu, sigma = normal(rng)
    x1, x2 = sorted(mpmath.mpf(rng.uniform(-9, 9)) for _ in range(2))
    return quad(lambda t: f(t, mu, sigma), x1, x2), Phi((x2 - mu) / sigma) - Phi((x1 - mu) / sigma)


check("f(x) = 1/(√(2π)σ)·e^(−(x−μ)²/(2σ²)), x ∈ (−∞, +∞): ∫f = 1", moment(0, lambda mu, sigma: 1), samples=1)
check("f(x) = 1/(√(2π)σ)·e^(−(x−μ)²/(2σ²)): ∫(x − μ)f = 0, the mean is μ", moment(1, lambda mu, sigma: 0),
      samples=1)
check("f(x) = 1/(√(2π)σ)·e^(−(x−μ)²/(2σ²)): ∫(x − μ)²f = σ²", moment(2, lambda mu, sigma: sigma ** 2), samples=1)
check("F(x) = Φ[(x − μ)/σ]", distribution, samples=2)
check("P(x₁ < x₀ < x₂) = P(x < x₂) − P(x < x₁) = F(x₂) − F(x₁) = Φ[(x₂ − μ)/σ] − Φ[(x₁ − μ)/σ]", interval,
      samples=2)
