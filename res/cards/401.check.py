from cardcheck import *
from quadrature import composite, integrate

# A joint law known in closed form: the Farlie–Gumbel–Morgenstern law with
# logistic marginals G₁, G₂ (densities g₁, g₂) and a parameter α in [−1, 1]:
#   F(x, y) = G₁G₂[1 + α(1 − G₁)(1 − G₂)], f = g₁g₂[1 + α(1 − 2G₁)(1 − 2G₂)],
# whose marginals are G₁ and G₂. Integrals from −∞ by composite
# Gauss–Legendre quadrature from 40 scale lengths below the centre (the mass
# left out is below 1e−17).


def law(rng):
    (c1, s1), (c2, s2) = [(rng.uniform(-3, 3), rng.uniform(0.5, 2)) for _ in range(2)]
    alpha = rng.uniform(-1, 1)
    G1 = lambda x: 1/(1 + numpy.exp(-(x - c1)/s1))
    G2 = lambda y: 1/(1 + numpy.exp(-(y - c2)/s2))
    g1 = lambda x: G1(x)*(1 - G1(x))/s1
    g2 = lambda y: G2(y)*(1 - G2(y))/s2
    f = lambda u, v: g1(u)*g2(v)*(1 + alpha*(1 - 2*G1(u))*(1 - 2*G2(v)))
    F = lambda x, y: G1(x)*G2(y)*(1 + alpha*(1 - G1(x))*(1 - G2(y)))
    far = (c1 - 40*s1, c1 + 40*s1), (c2 - 40*s2, c2 + 40*s2)
    point = c1 + s1*rng.uniform(-5, 5), c2 + s2*rng.uniform(-5, 5)
    return f, F, G1, G2, g1, g2, far, point


def double(f, u_range, v_range):
    """∫_(u range) ∫_(v range) f(u, v) dv du."""
    u, wu = composite(12, *u_range, 24)
    v, wv = composite(12, *v_range, 24)
    return (f(u[:, None], v[None, :])*wu[:, None]*wv[None, :]).sum()


def joint(rng):
    f, F, G1, G2, g1, g2, far, (x, y) = law(rng)
    return double(f, (far[0][0], x), (far[1][0], y)), F(x, y)


def marginal_F(k):
    def test(rng):
        f, F, G1, G2, g1, g2, far, point = law(rng)
        if k == 0:
            return double(f, (far[0][0], point[0]), far[1]), G1(point[0])
        return double(lambda v, u: f(u, v), (far[1][0], point[1]), far[0]), G2(point[1])
    return test


def marginal_f(k):
    def test(rng):
        f, F, G1, G2, g1, g2, far, (x, y) = law(rng)
        if k == 0:
            return integrate(lambda v: f(x, v), *far[1], 12, 24), g1(x)
        return integrate(lambda u: f(u, y), *far[0], 12, 24), g2(y)
    return test


check("F(x, y) = ∫_(−∞)^x ∫_(−∞)^y f(u, v) dv du", joint, samples=4)
check("F_X(x) = ∫_(−∞)^x ∫_(−∞)^(+∞) f(u, v) dv du", marginal_F(0), samples=4)
check("f_X(x) = ∫_(−∞)^(+∞) f(x, v) dv", marginal_f(0))
check("F_Y(y) = ∫_(−∞)^y ∫_(−∞)^(+∞) f(u, v) du dv", marginal_F(1), samples=4)
check("f_Y(y) = ∫_(−∞)^(+∞) f(u, y) du", marginal_f(1))
