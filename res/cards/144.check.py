from cardcheck import *


def inverse_pair(rng):
    """A pair of mutually inverse functions with random parameters, and a
    range of x where the first is defined."""
    k, c = rng.choice([-1, 1]) * rng.uniform(0.3, 3), rng.uniform(-2, 2)
    return rng.choice([
        (lambda x: k * x + c, lambda y: (y - c) / k, (-3, 3)),
        (lambda x: math.exp(k * x), lambda y: math.log(y) / k, (-1, 1)),
        (lambda x: x ** 3 + c, lambda y: math.copysign(abs(y - c) ** (1 / 3), y - c), (-2, 2)),
        (lambda x: math.tan(x), math.atan, (-1.5, 1.5)),
    ])


def defining(rng):
    f, finv, (lo, hi) = inverse_pair(rng)
    a = rng.uniform(lo, hi)
    b = f(a)                      # f(a) = b ⇒ f⁻¹(b) = a
    if not math.isclose(finv(b), a, rel_tol=1e-12, abs_tol=1e-12):
        return f'f({a}) = {b} but f⁻¹({b}) = {finv(b)}'
    b2 = f(rng.uniform(lo, hi))   # a value of f
    a2 = finv(b2)                 # f⁻¹(b′) = a′ ⇒ f(a′) = b′
    return f(a2), b2


def of_kx_plus_b(rng):
    f, finv, (lo, hi) = inverse_pair(rng)
    k = rng.choice([-1, 1]) * rng.uniform(0.3, 3)
    b = rng.uniform(-1, 1)
    u = rng.uniform(lo, hi)
    x = (u - b) / k                   # a point where y = f(kx + b) is defined
    y = f(k * x + b)
    inverse = (finv(y) - b) / k       # y = (1/k)[f⁻¹(x) − b] at the value y
    return inverse, x


check("f(a) = b ⇔ f⁻¹(b) = a", defining)
check("y = f(kx + b) 的反函数为 y = (1/k)[f⁻¹(x) − b]", of_kx_plus_b)
