from cardcheck import *

x, p, q, r, c1, c2 = sympy.symbols('x p q r c1 c2')


def residual(y, q=q):
    return sympy.diff(y, x, 2) + p * sympy.diff(y, x) + q * y


E = sympy.exp(r * x)
same("y = e^(rx) in (*): y″ + py′ + qy = (r² + pr + q)e^(rx) (特征方程)", residual(E), (r**2 + p*r + q) * E,
     x=(-2, 2), p=(-4, 4), q=(-4, 4), r=(-3, 3))

# Two equal real roots: p² = 4q, r₁ = r₂ = −p/2.
Q = p**2 / 4
r1 = -p / 2
Y = (c1 + c2 * x) * sympy.exp(r1 * x)
same("y = (c₁ + c₂x)e^(r₁x) solves y″ + py′ + qy = 0", residual(Y, Q), 0, x=(-2, 2), p=(-4, 4), c1=(-3, 3),
     c2=(-3, 3))
y1, y2 = sympy.exp(r1 * x), x * sympy.exp(r1 * x)
W = y1 * sympy.diff(y2, x) - y2 * sympy.diff(y1, x)
holds("e^(r₁x), xe^(r₁x) independent (Wronskian ≠ 0): the solution is general", f"Abs({W}) > 1e-9",
      x=(-2, 2), p=(-4, 4))
