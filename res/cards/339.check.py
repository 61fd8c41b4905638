from cardcheck import *

x, p, q, r, c1, c2 = sympy.symbols('x p q r c1 c2')
D = sympy.sqrt(p**2 - 4*q)
r1, r2 = (-p + D) / 2, (-p - D) / 2


def residual(y):
    return sympy.diff(y, x, 2) + p * sympy.diff(y, x) + q * y


E = sympy.exp(r * x)
same("y = e^(rx) in (*): y″ + py′ + qy = (r² + pr + q)e^(rx) (特征方程)", residual(E), (r**2 + p*r + q) * E,
     x=(-2, 2), p=(-4, 4), q=(-4, 4), r=(-3, 3))

# Two different real roots: p² − 4q > 0.
DISTINCT = dict(where="p**2 - 4*q > 0.1", x=(-2, 2), p=(-4, 4), q=(-4, 4))
Y = c1 * sympy.exp(r1 * x) + c2 * sympy.exp(r2 * x)
same("y = c₁e^(r₁x) + c₂e^(r₂x) solves y″ + py′ + qy = 0", residual(Y), 0, c1=(-3, 3), c2=(-3, 3), **DISTINCT)
y1, y2 = sympy.exp(r1 * x), sympy.exp(r2 * x)
W = y1 * sympy.diff(y2, x) - y2 * sympy.diff(y1, x)
holds("e^(r₁x), e^(r₂x) independent (Wronskian ≠ 0): the solution is general", f"Abs({W}) > 1e-9", **DISTINCT)
