from cardcheck import *

x, p, q, r, c1, c2 = sympy.symbols('x p q r c1 c2')


def residual(y):
    return sympy.diff(y, x, 2) + p * sympy.diff(y, x) + q * y


E = sympy.exp(r * x)
same("y = e^(rx) in (*): y″ + py′ + qy = (r² + pr + q)e^(rx) (特征方程)", residual(E), (r**2 + p*r + q) * E,
     x=(-2, 2), p=(-4, 4), q=(-4, 4), r=(-3, 3))

# A pair of conjugate complex roots α ± iβ: p² − 4q < 0, α = −p/2, β = √(4q − p²)/2.
COMPLEX = dict(where="p**2 - 4*q < -0.1", p=(-4, 4), q=(-4, 6))
alpha, beta = -p / 2, sympy.sqrt(4*q - p**2) / 2
same("r₁,₂ = α ± iβ are the roots of r² + pr + q = 0",
     sympy.Abs((alpha + sympy.I*beta)**2 + p*(alpha + sympy.I*beta) + q), 0, **COMPLEX)
Y = sympy.exp(alpha * x) * (c1 * sympy.cos(beta * x) + c2 * sympy.sin(beta * x))
same("y = e^(αx)(c₁ cos βx + c₂ sin βx) solves y″ + py′ + qy = 0", residual(Y), 0, x=(-2, 2), c1=(-3, 3),
     c2=(-3, 3), **COMPLEX)
y1, y2 = sympy.exp(alpha * x) * sympy.cos(beta * x), sympy.exp(alpha * x) * sympy.sin(beta * x)
W = y1 * sympy.diff(y2, x) - y2 * sympy.diff(y1, x)
holds("e^(αx) cos βx, e^(αx) sin βx independent (Wronskian ≠ 0): the solution is general", f"Abs({W}) > 1e-9",
      x=(-2, 2), **COMPLEX)
