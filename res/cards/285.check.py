from cardcheck import *

# F and G vanish at a random point (x₀, y₀, u₀, v₀); near it they define
# u(x, y) and v(x, y), found by Newton's method and differentiated
# numerically. The card's Jacobians are built from numerical partial
# derivatives of F and G. (J = ∂(F, G)/∂(u, v) is the name of the
# determinant of partial derivatives, used in all four formulas.)
m = mpmath
shapes = [(lambda x, y, u, v: u**3 + u*v + x*y + m.sin(x),
           lambda x, y, u, v: v**3 - u*x + m.exp(v*y/3)),
          (lambda x, y, u, v: u + v**2*x - m.cos(y*u),
           lambda x, y, u, v: x*u - y*v + v**3/3 + u**2*v)]


def partial(F, point, k):
    return m.diff(F, point, tuple(int(i == k) for i in range(4)))


def jacobian(F, G, point, i, j):
    """∂(F, G)/∂(i-th, j-th variable) at the point (x, y, u, v)."""
    return partial(F, point, i)*partial(G, point, j) - partial(F, point, j)*partial(G, point, i)


def system(rng):
    F0, G0 = rng.choice(shapes)
    while True:
        p0 = [m.mpf(rng.uniform(-1, 1)) for _ in range(4)]
        F = lambda x, y, u, v, c=F0(*p0): F0(x, y, u, v) - c
        G = lambda x, y, u, v, c=G0(*p0): G0(x, y, u, v) - c
        if abs(jacobian(F, G, p0, 2, 3)) > 0.3:
            return F, G, p0


def solution(F, G, x, y, near):
    return m.findroot(lambda u, v: (F(x, y, u, v), G(x, y, u, v)), near)


X, Y, U, V = range(4)
# (unknown, variable, the pair of the numerator's Jacobian)
cases = [("∂u/∂x = −(1/J)·∂(F, G)/∂(x, v)", U, X, (X, V)),
         ("∂v/∂x = −(1/J)·∂(F, G)/∂(u, x)", V, X, (U, X)),
         ("∂u/∂y = −(1/J)·∂(F, G)/∂(y, v)", U, Y, (Y, V)),
         ("∂v/∂y = −(1/J)·∂(F, G)/∂(u, y)", V, Y, (U, Y))]
for text, unknown, variable, pair in cases:
    def test(rng, unknown=unknown, variable=variable, pair=pair):
        F, G, p0 = system(rng)
        near = p0[2:]

        def moved(s):
            x, y = p0[0] + (s if variable == X else 0), p0[1] + (s if variable == Y else 0)
            return solution(F, G, x, y, near)[unknown - 2]
        J = jacobian(F, G, p0, U, V)
        return m.diff(moved, 0), -jacobian(F, G, p0, *pair)/J
    check("F(x, y, u, v) = 0, G(x, y, u, v) = 0, J = ∂(F, G)/∂(u, v) = det[[F_u, F_v], [G_u, G_v]]: "
          + text, test, samples=4)
