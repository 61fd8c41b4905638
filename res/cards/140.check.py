from cardcheck import *

# Functions on intervals where they are known to be increasing ('增'),
# decreasing ('减') or neither (None).
KNOWN = [
    (math.exp, -1, 2, '增'), (lambda x: x ** 3, -1, 1, '增'), (math.log, 0.5, 4, '增'),
    (math.atan, -3, 3, '增'), (lambda x: -math.exp(x), -1, 2, '减'), (lambda x: 1 / x, 0.2, 3, '减'),
    (math.cos, 0.1, 3, '减'), (lambda x: x ** 3 - 3 * x, -0.9, 0.9, '减'),
    (math.sin, 0, 3, None), (lambda x: x * x, -1, 2, None), (lambda x: x ** 3 - 3 * x, -2, 2, None),
]


def chain(sign, kind):
    """For all x₁ ≠ x₂ in [a, b], the sign of the product and of the quotient
    are both `sign` exactly when f is `kind` there."""
    def run(rng):
        for f, a, b, known in KNOWN:
            xs = [rng.uniform(a, b) for _ in range(30)]
            pairs = [(x1, x2) for x1 in xs for x2 in xs if x1 != x2]
            product = all(sign * (x1 - x2) * (f(x1) - f(x2)) > 0 for x1, x2 in pairs)
            quotient = all(sign * (f(x1) - f(x2)) / (x1 - x2) > 0 for x1, x2 in pairs)
            if product != (known == kind) or quotient != (known == kind):
                return f'on [{a}, {b}]: product {product}, quotient {quotient}, known {known}'
        return True
    return run


def by_derivative(rng):
    """f′ keeps one sign on a random short interval: f is then monotone there."""
    x = sympy.Symbol('x')
    tried = 0
    for expr in (sympy.sin(x), x ** 3 - 3 * x, x * sympy.exp(-x), sympy.cos(2 * x) + x / 2):
        f, df = sympy.lambdify(x, expr, 'math'), sympy.lambdify(x, sympy.diff(expr, x), 'math')
        for _ in range(6):
            a = rng.uniform(-4, 4)
            b = a + rng.uniform(0.2, 1.5)
            grid = [a + (b - a) * i / 200 for i in range(201)]
            slopes = [df(t) for t in grid]
            if all(s > 0 for s in slopes):
                sign = 1
            elif all(s < 0 for s in slopes):
                sign = -1
            else:
                continue
            tried += 1
            xs = sorted(rng.uniform(a, b) for _ in range(20))
            if not all(sign * (f(u) - f(v)) < 0 for u, v in zip(xs, xs[1:]) if u < v):
                return f'{expr} on [{a}, {b}] with f′ of sign {sign} is not monotone so'
    return True if tried else 'no interval where f′ keeps one sign'


check("(x₁ − x₂)[f(x₁) − f(x₂)] > 0 ⇔ (f(x₁) − f(x₂))/(x₁ − x₂) > 0 ⇔ f(x)在[a,b]上是增函数",
      chain(1, '增'), samples=3)
check("(x₁ − x₂)[f(x₁) − f(x₂)] < 0 ⇔ (f(x₁) − f(x₂))/(x₁ − x₂) < 0 ⇔ f(x)在[a,b]上是减函数",
      chain(-1, '减'), samples=3)
check("f′(x) > 0 时 f(x) 为增函数；f′(x) < 0 时 f(x) 为减函数", by_derivative, samples=2)
