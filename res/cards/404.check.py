from cardcheck import *
from quadrature import composite

# The two-dimensional normal law, whose marginals and conditional laws are
# known: X ~ N(μ₁, σ₁²), Y ~ N(μ₂, σ₂²), given X = x, Y is
# N(μ₂ + ρσ₂(x − μ₁)/σ₁, σ₂²(1 − ρ²)), and given Y = y, X is
# N(μ₁ + ρσ₁(y − μ₂)/σ₂, σ₁²(1 − ρ²)). Integrals over y by composite
# Gauss–Legendre quadrature over μ₂ ± 13σ₂.


def normal(t, mean, sd):
    return numpy.exp(-(t - mean)**2/(2*sd**2))/(math.sqrt(2*math.pi)*sd)


def law(rng):
    m1, m2 = rng.uniform(-5, 5), rng.uniform(-5, 5)
    s1, s2 = rng.uniform(0.2, 3), rng.uniform(0.2, 3)
    r = rng.uniform(-0.9, 0.9)
    f = lambda x, y: 1/(2*math.pi*s1*s2*math.sqrt(1 - r**2))*numpy.exp(
        -1/(2*(1 - r**2))*((x - m1)**2/s1**2 - 2*r*(x - m1)*(y - m2)/(s1*s2) + (y - m2)**2/s2**2))
    fx = lambda x: normal(x, m1, s1)
    fy = lambda y: normal(y, m2, s2)
    y_given_x = lambda y, x: normal(y, m2 + r*s2*(x - m1)/s1, s2*math.sqrt(1 - r**2))
    x_given_y = lambda x, y: normal(x, m1 + r*s1*(y - m2)/s2, s1*math.sqrt(1 - r**2))
    ys, wy = composite(16, m2 - 13*s2, m2 + 13*s2, 8)
    x, y = m1 + s1*rng.uniform(-4, 4), m2 + s2*rng.uniform(-4, 4)
    return f, fx, fy, y_given_x, x_given_y, (ys, wy), x, y


def statement(text, sides):
    # The integrals are composite 16-point rules: about ten good digits.
    check(text, lambda rng: sides(*law(rng)), tolerance=1e-9)


statement("f(x, y) = f_x(x) f_(y|x)(y|x), f_x(x) > 0",
          lambda f, fx, fy, yx, xy, q, x, y: (f(x, y), fx(x)*yx(y, x)))
statement("f_x(x) = ∫_(−∞)^(+∞) f(x, y)dy",
          lambda f, fx, fy, yx, xy, q, x, y: ((f(x, q[0])*q[1]).sum(), fx(x)))
statement("f_x(x) = ∫_(−∞)^(+∞) f_(x|y)(x|y) f_y(y)dy",
          lambda f, fx, fy, yx, xy, q, x, y: ((xy(x, q[0])*fy(q[0])*q[1]).sum(), fx(x)))
statement("f_(y|x)(y|x) = f(x, y)/f_x(x)",
          lambda f, fx, fy, yx, xy, q, x, y: (yx(y, x), f(x, y)/fx(x)))
statement("f_(y|x)(y|x) = f_(x|y)(x|y) f_y(y)/f_x(x)",
          lambda f, fx, fy, yx, xy, q, x, y: (yx(y, x), xy(x, y)*fy(y)/fx(x)))
