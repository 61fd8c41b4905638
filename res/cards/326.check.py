from cardcheck import *

# Sample functions, their derivatives at 0 taken numerically; the partial
# sum of 41 terms at x well inside the radius of convergence (the rest is
# below the tolerance there).
N = 40
FUNCTIONS = [
    # f, the largest |x| tried
    (lambda t: mpmath.exp(t) * mpmath.cos(t), 1.5),
    (lambda t: 1 / (2 - t), 0.8),
    (lambda t: mpmath.sqrt(1 + t), 0.4),
]
DERIVATIVES = [list(mpmath.diffs(f, 0, N)) for f, _ in FUNCTIONS]


def maclaurin(rng):
    i = rng.randrange(len(FUNCTIONS))
    f, reach = FUNCTIONS[i]
    x = mpmath.mpf(rng.uniform(-reach, reach))
    d = DERIVATIVES[i]
    return f(x), mpmath.fsum(d[n] / mpmath.factorial(n) * x**n for n in range(N + 1))


check("f(x) = f(0) + f′(0)x + f″(0)/2!·x² + ⋯ + f⁽ⁿ⁾(0)/n!·xⁿ + ⋯", maclaurin)
