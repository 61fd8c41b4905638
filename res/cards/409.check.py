from cardcheck import *
from fractions import Fraction

# Random joint laws of (X, Y) on whole values, in exact fractions.


def joint(rng):
    points = [(rng.randint(-6, 6), rng.randint(-6, 6)) for _ in range(rng.randint(1, 8))]
    raw = [rng.randint(1, 9) for _ in points]
    law = {}
    for p, r in zip(points, raw):
        law[p] = law.get(p, 0) + Fraction(r, sum(raw))
    E = lambda g: sum((q*g(x, y) for (x, y), q in law.items()), Fraction(0))
    D = lambda g: E(lambda x, y: (g(x, y) - E(g))**2)
    return E, D


def covariance(rng):
    E, D = joint(rng)
    ex, ey = E(lambda x, y: x), E(lambda x, y: y)
    cov = E(lambda x, y: (x - ex)*(y - ey))
    dx, dy = D(lambda x, y: x), D(lambda x, y: y)
    forms = [E(lambda x, y: x*y) - ex*ey,
             Fraction(1, 2)*(D(lambda x, y: x + y) - dx - dy),
             -Fraction(1, 2)*(D(lambda x, y: x - y) - dx - dy)]
    return all(f == cov for f in forms) or f'cov = {cov}, the other forms {forms}'


check("cov(X, Y) = E((X − E(X))(Y − E(Y))) = E(XY) − E(X)E(Y) = ±½(D(X ± Y) − D(X) − D(Y))",
      covariance, samples=16)
