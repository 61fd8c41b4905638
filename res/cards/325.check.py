from cardcheck import *

# Sample functions with their n-th derivatives in closed form (t an mpf or a float).
def sin_derivative(n, t):
    if isinstance(t, mpmath.mpf):
        return mpmath.sin(t + n * mpmath.pi / 2)
    return math.sin(t + n * math.pi / 2)


def log_derivative(n, t):
    if n == 0:
        return mpmath.log(t) if isinstance(t, mpmath.mpf) else math.log(t)
    return (-1)**(n - 1) * math.factorial(n - 1) / t**n


FUNCTIONS = {
    'eˣ': (mpmath.exp, lambda n, t: mpmath.exp(t) if isinstance(t, mpmath.mpf) else math.exp(t)),
    'sin x': (mpmath.sin, sin_derivative),
    'ln x': (mpmath.log, log_derivative),
}

series("f(x) = f(x₀) + f′(x₀)(x − x₀) + f″(x₀)/2!·(x − x₀)² + ⋯ (f = eˣ)",
       "exp(x0)*(x - x0)**n/factorial(n)", "exp(x)", samples=3, x0=(-2, 2), x=(-4, 4))
series("f(x) = f(x₀) + f′(x₀)(x − x₀) + ⋯ + f⁽ⁿ⁾(x₀)/n!·(x − x₀)ⁿ + ⋯ (f = sin x)",
       "sin(x0 + n*pi/2)*(x - x0)**n/factorial(n)", "sin(x)", samples=3, x0=(-3, 3), x=(-4, 4))


def taylor_polynomial(name, x0, x, n):
    _, d = FUNCTIONS[name]
    return mpmath.fsum(d(k, x0) / mpmath.factorial(k) * (x - x0)**k for k in range(n + 1))


def log_series(rng):
    # ln x about x₀ > 0, |x − x₀| < 0.7x₀: the terms fall below 0.7ⁿ.
    x0 = mpmath.mpf(rng.uniform(0.5, 3))
    x = x0 * (1 + mpmath.mpf(rng.uniform(-0.7, 0.7)))
    return taylor_polynomial('ln x', x0, x, 160), mpmath.log(x)


check("f(x) = f(x₀) + f′(x₀)(x − x₀) + ⋯ (f = ln x, |x − x₀| < x₀)", log_series, samples=4)


def lagrange_remainder(rng):
    # Rₙ = f(x) − Tₙ(x) must be f⁽ⁿ⁺¹⁾(ξ)/(n + 1)!·(x − x₀)ⁿ⁺¹ for some ξ
    # between x₀ and x: the quotient lies within the range of f⁽ⁿ⁺¹⁾ there.
    name = rng.choice(sorted(FUNCTIONS))
    f, d = FUNCTIONS[name]
    x0 = mpmath.mpf(rng.uniform(0.5, 3))
    x = x0 + mpmath.mpf(rng.uniform(-0.45, 1)) * x0
    n = rng.randint(0, 8)
    q = (f(x) - taylor_polynomial(name, x0, x, n)) * mpmath.factorial(n + 1) / (x - x0)**(n + 1)
    a, b = float(x0), float(x)
    values = [d(n + 1, a + (b - a) * i / 200) for i in range(201)]
    # eˣ and ln x have monotone derivatives; those of sin x (at most 1 in
    # size) may peak between grid points, by less than a grid step squared.
    slack = 1e-9 * max(map(abs, values)) + ((b - a) / 200)**2
    return bool(min(values) - slack <= q <= max(values) + slack) or f'{name}, n = {n}: no ξ gives {q}'


check("Rₙ = f⁽ⁿ⁺¹⁾(ξ)/(n + 1)!·(x − x₀)ⁿ⁺¹", lagrange_remainder, samples=12)


def expansion_iff(rng):
    # ln x about x₀: for 0 < x < 2x₀ the remainder tends to 0 and the series
    # gives f; for x > 2x₀ the remainder grows and the series' terms do too.
    x0 = mpmath.mpf(rng.uniform(0.5, 3))
    inside = rng.random() < 0.5
    x = x0 * mpmath.mpf(rng.uniform(0.2, 1.8) if inside else rng.uniform(2.3, 3))
    R = [mpmath.log(x) - taylor_polynomial('ln x', x0, x, n) for n in (40, 80)]
    term = abs((x - x0) / x0)**80 / 80
    if inside:
        return bool(abs(R[1]) < 1e-5 and term < 1e-5) or f'x = {x}: R₈₀ = {R[1]}'
    return bool(abs(R[1]) > abs(R[0]) > 1 and term > 1) or f'x = {x}: R₄₀ = {R[0]}, R₈₀ = {R[1]}'


check("f(x) 可以展开成泰勒级数 ⇔ lim Rₙ = 0", expansion_iff)
