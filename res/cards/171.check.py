from cardcheck import *

sin, cos, tan = mpmath.sin, mpmath.cos, mpmath.tan

same("∑ₖ₌₀ⁿ sin(x + kd) = sin x + sin(x + d) + ⋯ + sin(x + nd) = sin((n + 1)d/2) sin(x + nd/2)/sin(d/2)",
     lambda x, d, n: mpmath.fsum(sin(x + k * d) for k in range(n + 1)),
     lambda x, d, n: sin((n + 1) * d / 2) * sin(x + n * d / 2) / sin(d / 2),
     where=lambda x, d, n: abs(sin(d / 2)) > 0.01, x=(-7, 7), d=(-7, 7), n=ints(0, 15), samples=12)


def defined(a, b, c):
    """tan α, tan β, tan γ and tan(α + β + γ) finite."""
    return min(abs(cos(a)), abs(cos(b)), abs(cos(c)), abs(cos(a + b + c))) > 0.05


same("tan(α + β + γ) = (tan α + tan β + tan γ − tan α tan β tan γ)/(1 − tan α tan β − tan β tan γ − tan γ tan α)",
     "tan(a + b + c)", "(tan(a) + tan(b) + tan(c) - tan(a)*tan(b)*tan(c))/(1 - tan(a)*tan(b) - tan(b)*tan(c) - tan(c)*tan(a))",
     where=defined, a=(-4, 4), b=(-4, 4), c=(-4, 4), samples=12)
