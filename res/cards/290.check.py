from cardcheck import *

# D: the triangle 0 ≤ x ≤ s, 0 ≤ y ≤ x·tg α, which in polar coordinates is
# D′: 0 ≤ θ ≤ α, 0 ≤ r ≤ s/cos θ. Both iterated integrals by Gauss–Legendre
# quadrature (smooth integrands: exact to rounding).
nodes, weights = numpy.polynomial.legendre.leggauss(30)
functions = [lambda x, y: numpy.exp(x)*numpy.cos(y), lambda x, y: x**3*y - 2*x*y**2 + 1,
             lambda x, y: 1/(1 + x**2 + y**2), lambda x, y: numpy.sin(x*y) + y]


def iterated(g, lo, hi, inner_lo, inner_hi):
    """∫_lo^hi ∫_inner_lo(t)^inner_hi(t) g(t, w) dw dt."""
    t = (hi - lo)/2*nodes + (hi + lo)/2
    a, b = inner_lo(t), inner_hi(t)
    w = (b - a)[:, None]/2*nodes[None, :] + ((b + a)/2)[:, None]
    inner = (b - a)/2*(g(t[:, None], w)*weights[None, :]).sum(axis=1)
    return (hi - lo)/2*(inner*weights).sum()


def polar(rng):
    f = rng.choice(functions)
    s, alpha = rng.uniform(0.2, 2), rng.uniform(0.1, 1.4)
    cartesian = iterated(f, 0, s, lambda x: 0*x, lambda x: x*math.tan(alpha))
    turned = iterated(lambda th, r: f(r*numpy.cos(th), r*numpy.sin(th))*r, 0, alpha,
                      lambda th: 0*th, lambda th: s/numpy.cos(th))
    return cartesian, turned


check("∬_D f(x, y)dxdy = ∬_D′ f(r cos θ, r sin θ) r dr dθ", polar)
