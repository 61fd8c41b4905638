from cardcheck import *


# P = (s·a cosh u, b sinh u) on either branch; F₁(−c, 0), F₂(c, 0), c = √(a² + b²), e = c/a.
def radius(focus):
    def f(a, b, u, s):
        c = math.sqrt(a * a + b * b)
        return math.hypot(s * a * math.cosh(u) - focus * c, b * math.sinh(u))
    return f


def formula(sign):
    def f(a, b, u, s):
        c = math.sqrt(a * a + b * b)
        x = s * a * math.cosh(u)
        return abs(c / a * (a * a / c + sign * x))
    return f


hyperbola = dict(a=(0.2, 6), b=(0.2, 6), u=(-2.5, 2.5), s=[-1, 1])
same("|PF₁| = |e(x + a²/c)|（双曲线 x²/a² − y²/b² = 1, a > 0, b > 0）", radius(-1), formula(1), **hyperbola)
same("|PF₂| = |e(a²/c − x)|", radius(1), formula(-1), **hyperbola)
