from cardcheck import *

# Each theorem says some ξ in (a, b) satisfies its equation: on random
# smooth functions over random intervals, the difference of the two sides
# must change sign (or vanish) between a and b.
GRID = 400


def cubic(rng):
    c = [rng.uniform(-3, 3) for _ in range(4)]
    return (lambda t: c[0] + c[1]*t + c[2]*t**2 + c[3]*t**3 + math.sin(2*t),
            lambda t: c[1] + 2*c[2]*t + 3*c[3]*t**2 + 2*math.cos(2*t))


def interval(rng):
    a = rng.uniform(-3, 2)
    return a, a + rng.uniform(0.2, 3)


def root_between(h, a, b):
    values = [h(a + (b - a) * (i + 0.5) / GRID) for i in range(GRID)]
    return min(values) <= 1e-12 and max(values) >= -1e-12


def lagrange(rng):
    (f, df), (a, b) = cubic(rng), interval(rng)
    return root_between(lambda t: df(t) * (b - a) - (f(b) - f(a)), a, b) or 'no ξ in (a, b)'


def cauchy(rng):
    (f, df), (a, b) = cubic(rng), interval(rng)
    # F′ ≠ 0 on [a, b]: F increasing.
    k = rng.uniform(0.5, 3)
    F, dF = (lambda t: math.exp(k*t) + t**3), (lambda t: k*math.exp(k*t) + 3*t**2)
    quotient = (f(b) - f(a)) / (F(b) - F(a))
    return root_between(lambda t: df(t) / dF(t) - quotient, a, b) or 'no ξ in (a, b)'


def cauchy_with_x(rng):
    # With F(x) = x, F′ = 1, Cauchy's equation at any ξ is Lagrange's divided by b − a.
    (f, df), (a, b) = cubic(rng), interval(rng)
    F, dF = (lambda t: t), (lambda t: 1)
    xi = rng.uniform(a, b)
    return ((f(b) - f(a)) / (F(b) - F(a)) - df(xi) / dF(xi),
            ((f(b) - f(a)) - df(xi) * (b - a)) / (b - a))


check("f(b) − f(a) = f′(ξ)(b − a)", lagrange)
check("(f(b) − f(a))/(F(b) − F(a)) = f′(ξ)/F′(ξ)", cauchy)
check("当F(x) = x时，柯西中值定理即拉格朗日中值定理", cauchy_with_x)
