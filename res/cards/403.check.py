from cardcheck import *
from quadrature import composite

# The two-dimensional normal density: it integrates to 1, its marginals are
# N(μ₁, σ₁²) and N(μ₂, σ₂²), and the covariance is ρσ₁σ₂ (so ρ is the
# correlation coefficient). Integrals by composite Gauss–Legendre quadrature
# over μᵢ ± 13σᵢ (the mass left out is below 1e−37).


def law(rng):
    m1, m2 = rng.uniform(-5, 5), rng.uniform(-5, 5)
    s1, s2 = rng.uniform(0.2, 3), rng.uniform(0.2, 3)
    r = rng.uniform(-0.8, 0.8)

    def f(x, y):
        star = -1/(2*(1 - r**2))*((x - m1)**2/s1**2 - 2*r*(x - m1)*(y - m2)/(s1*s2) + (y - m2)**2/s2**2)
        return 1/(2*math.pi*s1*s2*math.sqrt(1 - r**2))*numpy.exp(star)
    x, wx = composite(16, m1 - 13*s1, m1 + 13*s1, 8)
    y, wy = composite(16, m2 - 13*s2, m2 + 13*s2, 8)
    X, Y = x[:, None], y[None, :]
    E = lambda g: (g(X, Y)*f(X, Y)*wx[:, None]*wy[None, :]).sum()
    return f, E, (m1, m2, s1, s2, r), (y, wy)


def close(got, want):
    got, want = numpy.array(got), numpy.array(want)
    return bool(numpy.all(abs(got - want) <= 1e-12*numpy.maximum(1, abs(want)))) or f'{got} ≠ {want}'


def moments(rng):
    f, E, (m1, m2, s1, s2, r), _ = law(rng)
    mx, my = E(lambda x, y: x), E(lambda x, y: y)
    got = [E(lambda x, y: 1 + 0*x), mx, my, E(lambda x, y: (x - mx)**2), E(lambda x, y: (y - my)**2),
           E(lambda x, y: (x - mx)*(y - my))]
    return close(got, [1, m1, m2, s1**2, s2**2, r*s1*s2])


check("f(x, y) = 1/(2πσ₁σ₂√(1 − ρ²)) × e^*, * = −(1/(2(1 − ρ²)))[(x − μ₁)²/σ₁² − 2ρ(x − μ₁)(y − μ₂)/(σ₁σ₂) "
      "+ (y − μ₂)²/σ₂²]: ∬f = 1, E = (μ₁, μ₂), D = (σ₁², σ₂²), cov(X, Y) = ρσ₁σ₂", moments)


def marginal(rng):
    f, E, (m1, m2, s1, s2, r), (y, wy) = law(rng)
    x = m1 + s1*rng.uniform(-4, 4)
    return (f(x, y)*wy).sum(), math.exp(-(x - m1)**2/(2*s1**2))/(math.sqrt(2*math.pi)*s1)


check("f(x, y) as above: ∫f(x, y)dy is the N(μ₁, σ₁²) density", marginal)
