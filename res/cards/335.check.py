from cardcheck import *

# Derivatives by numeric differentiation throughout.
FUNCTIONS_U = [
    lambda x, a: mpmath.sin(a * x) + x**2,
    lambda x, a: mpmath.exp(a * x) / (1 + x**2),
    lambda x, a: a * mpmath.log(1 + x**2) - x,
]


def substitution(rng):
    u = rng.choice(FUNCTIONS_U)
    a, x = mpmath.mpf(rng.uniform(-2, 2)), mpmath.mpf(rng.uniform(-3, 3))
    y = lambda t: t * u(t, a)
    return mpmath.diff(y, x), u(x, a) + x * mpmath.diff(lambda t: u(t, a), x)


check("u = y/x ⇒ dy/dx = u + x du/dx", substitution)

# Worked through by the card's steps: dx/x = du/(φ(u) − u), both sides
# integrated (ln|x| + C on the left), u solved for and y/x put back.
SOLVED = [
    # φ(u); the general solution y(x, C); where it is defined
    (lambda u, k: u + u**2, lambda x, C, k: -x / (mpmath.log(abs(x)) + C),
     lambda x, C, k: abs(mpmath.log(abs(x)) + C) > 0.1),
    (lambda u, k: u + mpmath.tan(u), lambda x, C, k: x * mpmath.asin(C * x),
     lambda x, C, k: abs(C * x) < 0.95),
    (lambda u, k: k * u, lambda x, C, k: C * abs(x)**k, lambda x, C, k: x > 0),
    (lambda u, k: u + 1 / u, lambda x, C, k: x * mpmath.sqrt(2 * mpmath.log(abs(x)) + C),
     lambda x, C, k: 2 * mpmath.log(abs(x)) + C > 0.1),
]


def general_solution(rng):
    phi, y, defined = rng.choice(SOLVED)
    while True:
        x, C, k = (mpmath.mpf(rng.uniform(*r)) for r in ((-3, 3), (-2, 2), (-2, 3)))
        if abs(x) > 0.1 and defined(x, C, k):
            break
    return mpmath.diff(lambda t: y(t, C, k), x), phi(y(x, C, k) / x, k)


check("dy/dx = φ(y/x): u + x du/dx = φ(u), ∴ dx/x = du/(φ(u) − u), 积分后以 y/x 代替 u 得通解",
      general_solution, samples=12)
