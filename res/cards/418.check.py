from cardcheck import *

# 1. ax² + bx + c = 0 (a ≠ 0) names the equation; nothing to compute.


def coefficients(rng):
    """a ≠ 0, b, c: half the time small whole numbers (so that b² − 4ac = 0
    comes up), else reals."""
    if rng.random() < 0.5:
        a, b, c = rng.choice([-3, -2, -1, 1, 2, 3]), rng.randint(-8, 8), rng.randint(-8, 8)
        return [mpmath.mpf(v) for v in (a, b, c)]
    return [mpmath.mpf(rng.choice([-1, 1]) * rng.uniform(0.1, 5)), mpmath.mpf(rng.uniform(-10, 10)),
            mpmath.mpf(rng.uniform(-10, 10))]


def roots_solve(rng):
    while True:
        a, b, c = coefficients(rng)
        if b * b - 4 * a * c >= 0:
            break
    for sign in (1, -1):
        x = (-b + sign * mpmath.sqrt(b * b - 4 * a * c)) / (2 * a)
        if abs(a * x * x + b * x + c) > mpmath.mpf('1e-20') * max(1, abs(a * x * x), abs(b * x), abs(c)):
            return f'x = {x} leaves {a * x * x + b * x + c} at a={a}, b={b}, c={c}'
    return True


def roots(a, b, c):
    """The two roots (complex ones too), found by mpmath."""
    return mpmath.polyroots([a, b, c], maxsteps=200, extraprec=60)


check("2. 根：x₁,₂ = (−b ± √(b² − 4ac))/(2a) (b² − 4ac ≥ 0)", roots_solve, samples=16)
check("3. x₁ + x₂ = −b/a", lambda rng: (lambda a, b, c: (sum(roots(a, b, c)), -b / a))(*coefficients(rng)))
check("3. x₁ · x₂ = c/a", lambda rng: (lambda a, b, c: (mpmath.fprod(roots(a, b, c)), c / a))(*coefficients(rng)))


def converse(rng):
    """x₁, x₂ (whole numbers half the time, so that x₁ = x₂ comes up): the
    roots of x² − mx + n = 0 are x₁ and x₂, twice if equal."""
    if rng.random() < 0.5:
        x1, x2 = mpmath.mpf(rng.randint(-5, 5)), mpmath.mpf(rng.randint(-5, 5))
    else:
        x1, x2 = mpmath.mpf(rng.uniform(-10, 10)), mpmath.mpf(rng.uniform(-10, 10))
    m, n = x1 + x2, x1 * x2
    found = sorted(roots(1, -m, n), key=lambda z: mpmath.re(z))
    want = sorted([x1, x2])
    return all(abs(f - w) < mpmath.mpf('1e-12') * max(1, abs(w)) for f, w in zip(found, want)) \
        or f'roots {found} of x² − {m}x + {n}, not {want}'


check("逆定理：若 x₁ + x₂ = m，x₁ · x₂ = n，则以 x₁、x₂ 为根的一元二次方程是 x² − mx + n = 0", converse)
