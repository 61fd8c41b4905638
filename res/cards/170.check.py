from cardcheck import *

sin, cos = mpmath.sin, mpmath.cos


def product(factors):
    p = mpmath.mpf(1)
    for f in factors:
        p *= f
    return p


same("∏ₖ₌₁ⁿ cos(α/2ᵏ) = cos(α/2) cos(α/4) cos(α/8) ⋯ cos(α/2ⁿ) = sin α/(2ⁿ sin(α/2ⁿ))",
     lambda a, n: product(cos(a / 2 ** k) for k in range(1, n + 1)),
     lambda a, n: sin(a) / (2 ** n * sin(a / 2 ** n)),
     where=lambda a, n: abs(a) > 0.01, a=(-7, 7), n=ints(1, 12), samples=12)
same("cos α cos 2α cos 4α ⋯ cos 2ⁿα = sin(2ⁿ⁺¹α)/(2ⁿ⁺¹ sin α)",
     lambda a, n: product(cos(2 ** k * a) for k in range(n + 1)),
     lambda a, n: sin(2 ** (n + 1) * a) / (2 ** (n + 1) * sin(a)),
     where=lambda a, n: abs(sin(a)) > 0.01, a=(-7, 7), n=ints(0, 10), samples=12)
same("∑ₖ₌₀ⁿ cos(x + kd) = cos x + cos(x + d) + ⋯ + cos(x + nd) = sin((n + 1)d/2) cos(x + nd/2)/sin(d/2)",
     lambda x, d, n: mpmath.fsum(cos(x + k * d) for k in range(n + 1)),
     lambda x, d, n: sin((n + 1) * d / 2) * cos(x + n * d / 2) / sin(d / 2),
     where=lambda x, d, n: abs(sin(d / 2)) > 0.01, x=(-7, 7), d=(-7, 7), n=ints(0, 15), samples=12)
